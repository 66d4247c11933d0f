# Writes the SHA-256 of each compiled translation into a C++ table: cmake -DOUT=file.cpp -DQM=a.qm;b.qm -P
set(body "")
foreach(qm IN LISTS QM)
  file(SHA256 ${qm} sum)
  get_filename_component(name ${qm} NAME)
  string(APPEND body "    {\"${name}\", \"${sum}\"},\n")
endforeach()
set(text "// Generated at build time; do not edit.\n#include \"windows/shell/qm_checksums.h\"\n\n#include <cstring>\n\n"
         "namespace murvel {\n\nnamespace {\nstruct Sum {\n  const char* name;\n  const char* sha256;\n};\n"
         "const Sum sums[] = {\n${body}};\n}  // namespace\n\n"
         "const char* qmChecksum(const char* name) {\n  for (const Sum& s : sums) {\n"
         "    if (std::strcmp(s.name, name) == 0) return s.sha256;\n  }\n  return nullptr;\n}\n\n"
         "}  // namespace murvel\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
