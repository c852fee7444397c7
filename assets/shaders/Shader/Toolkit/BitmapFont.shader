// The slot of the shader for bitmap fonts. The software renderer runs no shaders, so it holds no program.
