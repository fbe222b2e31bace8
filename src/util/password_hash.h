#pragma once
// User and company passwords stored as salted PBKDF2 hashes:
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>"
// An empty password is stored as an empty text: no password is asked then.
#include <QString>

namespace velmo::util {

// The stored form of `password` (a fresh salt each time); "" for an empty password.
QString hashPassword(const QString& password);
// Whether `stored` is in the hashed form above.
bool isPasswordHash(const QString& stored);
// Whether `typed` is the password that `stored` holds. An empty stored value asks for no
// password (true). A value written by an older version (scrambled, empty key, position mode)
// is compared after unscrambling, case included.
bool passwordMatches(const QString& stored, const QString& typed);

} // namespace velmo::util
