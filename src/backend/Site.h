#pragma once

#include <string>

#include "backend/Accounts.h"
#include "backend/Catalogue.h"

namespace velko::backend {

/// The web pages, as whole HTML documents that need no other resource.
class Site {
public:
    struct Visit {
        Language language;
        std::multimap<std::string, std::string> parameters;  ///< Of the query or of the posted form.
        std::string address;

        /// Empty when the parameter is missing.
        std::string operator[](const std::string& name) const;
    };

    struct Page {
        std::string html;
        bool denied = false;
    };

    Site(Database& database, Accounts& accounts, const Catalogue& catalogue);

    Page help(const Visit& visit);
    Page support(const Visit& visit);
    /// Needs `email` and `password`.
    Page analysis(const Visit& visit);
    /// Where the close control leads in a browser; the application's web view never gets here.
    Page closed(const Visit& visit);
    /// Needs `token`.
    Page resetForm(const Visit& visit);
    /// Needs `token`, `password` and `repeated`.
    Page resetPassword(const Visit& visit);

private:
    Database& _database;
    Accounts& _accounts;
    const Catalogue& _catalogue;
};

}  // namespace velko::backend
