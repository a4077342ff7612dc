#include "bake/picture/Composer.h"
#include "tools/BakeFixture.h"

namespace velko::bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ComposerTest = BakeFixture;

// The clip art that a picture draws is told by its own name, followed through library symbols, variants,
// templates and aliases, as it is drawn.
TEST_F(ComposerTest, AComposerTellsTheClipArtThatAPictureDraws) {
    writeSheet("library/lib.svg", "<symbol id='framed' viewBox='0 0 10 10'><use href='art:spot'/></symbol>");
    writeSheet("main/a.svg",
               R"(<defs><symbol id="with" viewBox="0 0 10 10"><use href="{what}"/></symbol></defs>
        <symbol id="plain" viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></symbol>
        <symbol id="kind_{n}" data-from="with" data-each-n="1..3" data-each-what="#plain; lib:framed; art:dot"/>)");
    const Library library(project.path());
    const Sheet sheet(project.path() / "assets/main/a.svg");
    std::map<std::string, std::set<std::string>> drawn;
    for (const Picture& picture : picturesOf(sheet, library)) {
        Composer composer(library);
        composer.draw(picture, 1, 1);
        drawn[picture.name] = composer.clipArt();
    }
    EXPECT_THAT(drawn["plain"], IsEmpty());
    EXPECT_THAT(drawn["kind_1"], IsEmpty());
    EXPECT_THAT(drawn["kind_2"], ElementsAre("art:dot"));
    EXPECT_THAT(drawn["kind_3"], ElementsAre("art:dot"));
}

}  // namespace
}  // namespace velko::bake
