// Here, and not beside the engine's tests, because templates name the game's components.
#include "runtime/engine/templates/template.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using InstalledTemplatesTest = EngineFixture;

TEST_F(InstalledTemplatesTest, EveryTemplateCanBeBuilt) {
    for (const std::string& path : Template::AllPaths()) {
        EXPECT_NO_THROW(Template::Require(path)->Check()) << path;
    }
}

}  // namespace
}  // namespace tarvexo
