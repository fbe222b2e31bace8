#pragma once
// A workstation's sign-in after the program ended abruptly on it: the counter sales that a
// process of this machine left locked get their sale entry posted again over what the archive
// holds, and every lock such a process left is released; one message says which.
namespace velmo::counter {

void RIPRISTINAvenditeinterrotte();

} // namespace velmo::counter
