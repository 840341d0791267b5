# Writes the page's service worker: the files of this build with their
# SHA-256 and a version made of them, then the worker's own code.
#   cmake -DSITE=<site folder> -DFIRST=<paths> -DLATER=<paths> -DCODE=<service_worker.js>
#         -DOUTPUT=<sw.js> -P make_service_worker.cmake
# FIRST and LATER are lists of paths inside SITE, separated by commas.
foreach(variable SITE FIRST LATER CODE OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make_service_worker.cmake needs -D${variable}=...")
  endif()
endforeach()

function(list_files names out)
  string(REPLACE "," ";" names "${names}")
  set(entries "")
  foreach(name ${names})
    file(SHA256 "${SITE}/${name}" hash)
    string(APPEND entries "    [\"${name}\", \"${hash}\"],\n")
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

list_files("${FIRST}" first)
list_files("${LATER}" later)
file(READ "${CODE}" code)
string(SHA256 version "${first}${later}${code}")
string(SUBSTRING "${version}" 0 16 version)
file(WRITE "${OUTPUT}.tmp" "// Written by the build: the files of this build of the page.
const Site = {
  version: \"${version}\",
  first: [
${first}  ],
  later: [
${later}  ],
};

${code}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
