# Embedded resources: folder trees turned into read-only blobs inside the executable.
# (Placeholder until the resource embedder lands; keeps the build configurable.)
include_guard(GLOBAL)
function(zelvo_embed_engine_resources target)
endfunction()
function(zelvo_embed_resources target)
endfunction()
