// Keeps the support library non-empty; shared helpers live beside this file.
namespace Quorlan::Tapstride::Testing {
int SupportLibraryAnchor = 0;
}
