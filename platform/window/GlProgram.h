#pragma once

#include <epoxy/gl.h>

#include <string>

namespace platform {

// A linked vertex + fragment shader pair. Needs a current GL 3.3 core context; a shader that
// does not compile or a program that does not link throws std::runtime_error with the driver's
// message and the program's name.
class GlProgram {
  public:
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    // -1 for a uniform the program lacks (GL ignores writes to it).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    GLuint program_ = 0;
};

}  // namespace platform
