// The slot of the shader for blended skeleton parts in the world. The software renderer runs no shaders, so it holds no program.
