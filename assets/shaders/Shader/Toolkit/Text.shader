// The slot of the shader for text. The software renderer runs no shaders, so it holds no program.
