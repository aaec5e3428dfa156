/*
 * Checks, with a table of locations, how describeLocation() tells SQLite files from PostgreSQL
 * addresses and hides passwords in both the URL and the key=value form.
 */
#include <gtest/gtest.h>

#include "server/store/Location.h"

namespace tovrane::server {
namespace {

TEST(DatabaseLocation, IsDescribedByItsKindAndPlaceWithoutAPassword) {
    struct Case {
        std::string location;
        std::string described;
    };
    // An equals sign inside a path does not make it PostgreSQL. A quoted password is masked as one
    // value, across its spaces and escaped quote, and an empty one still shows the stars.
    // Everything else, such as a leading space, is kept as written.
    for (const Case& entry : std::vector<Case>{
             {"/var/lib/tovrane/game.db", "SQLite /var/lib/tovrane/game.db"},
             {"./host=x.db", "SQLite ./host=x.db"},
             {"postgresql://keeper@db/game", "PostgreSQL postgresql://keeper@db/game"},
             {"postgresql://keeper:hunter2@db:5432/game", "PostgreSQL postgresql://keeper:***@db:5432/game"},
             {"postgres://keeper:p%40ss@db/game?sslmode=require",
              "PostgreSQL postgres://keeper:***@db/game?sslmode=require"},
             {"postgresql:///game?host=/run/pg&password=hunter2&user=keeper",
              "PostgreSQL postgresql:///game?host=/run/pg&password=***&user=keeper"},
             {"host=db dbname=game password=hunter2", "PostgreSQL host=db dbname=game password=***"},
             {"host=db password = 'hunter 2\\' x' user=keeper", "PostgreSQL host=db password = *** user=keeper"},
             {" dbname=game password=", "PostgreSQL  dbname=game password=***"},
         }) {
        EXPECT_EQ(describeLocation(entry.location), entry.described) << entry.location;
    }
}

}  // namespace
}  // namespace tovrane::server
