// The slot of the shader for pictures. The software renderer runs no shaders, so it holds no program.
