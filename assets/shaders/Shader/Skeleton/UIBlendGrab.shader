// The slot of the shader for blended skeleton parts on screens. The software renderer runs no shaders, so it holds no program.
