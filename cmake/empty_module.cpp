// Placeholder so that a game library without sources yet still links.
namespace kv_empty_module {
int unused = 0;
}
