// The slot of the shader for the blur filter. The software renderer runs no shaders, so it holds no program.
