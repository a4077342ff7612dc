/*
 * Builds the web pages by filling templates in the visitor's language. Page methods pass their
 * content to frame, which puts it into the common layout, directly or through notice, denial and
 * passwordForm. Pages about an account first look it up from the visit's parameters, and answer
 * with a denial when that fails.
 */
#include "backend/Site.h"

#include "backend/Analysis.h"
#include "backend/Fields.h"

namespace velko::backend {
namespace {

/// The application's web view is closed by a control on the page; a browser has its own.
enum class Viewer { application, browser };

// The content goes in as it is, so whatever came from outside must have been escaped before. The
// name picks the title from the texts, so each new page needs a ".title" entry there.
Site::Page frame(Language language, Viewer viewer, const std::string& name, const std::string& content) {
    return {render(language, "layout.html",
                   {{"title", siteText(language, name + ".title")},
                    {"style", render(language, "style.css")},
                    {"pictures", render(language, "pictures.svg")},
                    {"controls", viewer == Viewer::application ? render(language, "close.html") : ""},
                    {"content", content}})};
}

Site::Page notice(Language language, Viewer viewer, const std::string& name) {
    return frame(language, viewer, name,
                 render(language, "notice.html", {{"text", siteText(language, name + ".text")}}));
}

Site::Page denial(Language language, Viewer viewer, const std::string& name) {
    // The page is an ordinary notice; the flag is what makes the server answer with status 403.
    return {.html = notice(language, viewer, name).html, .denied = true};
}

// Email and token are escaped because they are data, while the problem is one of the site's own
// texts or empty. The token goes into the form because resetPassword looks the account up by it
// again.
Site::Page passwordForm(const Site::Visit& visit, const Account& account, const std::string& problem) {
    return frame(visit.language, Viewer::browser, "reset",
                 render(visit.language, "reset.html",
                        {{"email", escapeHtml(account.email)},
                         {"token", escapeHtml(visit["token"])},
                         {"problem", problem}}));
}

}  // namespace

std::string Site::Visit::operator[](const std::string& name) const {
    const auto parameter = parameters.find(name);
    return parameter == parameters.end() ? "" : parameter->second;
}

Site::Site(Database& database, Accounts& accounts, const Catalogue& catalogue)
    : _database(database), _accounts(accounts), _catalogue(catalogue) {}

Site::Page Site::help(const Visit& visit) {
    return frame(visit.language, Viewer::application, "help", render(visit.language, "help.html"));
}

Site::Page Site::support(const Visit& visit) {
    return frame(visit.language, Viewer::application, "support", render(visit.language, "support.html"));
}

Site::Page Site::analysis(const Visit& visit) {
    // May be empty. The password check below is made all the same and the account tested only
    // after it, so an unknown address takes the same path as a wrong password.
    const auto account = _accounts.find(visit["email"]);
    const auto knows = [&] {
        try {
            return _accounts.checkPassword(visit["email"], account, visit["password"], visit.address, "",
                                           visit["clientId"]) &&
                   account;
        } catch (const Held&) {
            // The page routes do not catch Held, so it ends here: a held log-in gets the same
            // denial as a wrong password.
            return false;
        }
    };
    if (!knows()) return denial(visit.language, Viewer::application, "analysisDenied");
    return frame(visit.language, Viewer::application, "analysis",
                 renderAnalysis(_database, _catalogue, *account, visit.language));
}

Site::Page Site::closed(const Visit& visit) {
    return notice(visit.language, Viewer::browser, "closed");
}

Site::Page Site::resetForm(const Visit& visit) {
    const auto account = _accounts.findByResetToken(visit["token"]);
    return account ? passwordForm(visit, *account, "")
                   : denial(visit.language, Viewer::browser, "resetExpired");
}

Site::Page Site::resetPassword(const Visit& visit) {
    // Looked up anew, since the token may have ceased to be valid while the form was open.
    const auto account = _accounts.findByResetToken(visit["token"]);
    if (!account) return denial(visit.language, Viewer::browser, "resetExpired");

    const std::string password = visit["password"];
    // Both checks come before anything is changed, and each shows the form again with its reason.
    // A password that is both weak and repeated differently is reported as weak.
    if (!isStrongPassword(password))
        return passwordForm(visit, *account, siteText(visit.language, "reset.weak"));
    if (password != visit["repeated"]) {
        return passwordForm(visit, *account, siteText(visit.language, "reset.different"));
    }
    _accounts.resetPassword(*account, password, visit.address);
    return notice(visit.language, Viewer::browser, "resetDone");
}

}  // namespace velko::backend
