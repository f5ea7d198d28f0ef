/*
 * Turns a Windows error code into a short Spanish phrase. Codes that mean the same to a user share
 * one phrase, and any code not listed is shown by its number.
 */
#include "console/win32/system_error_text.h"

namespace korvante::platform {

namespace {
// ERROR_ELEVATION_REQUIRED: a program whose manifest asks for an
// administrator's rights. MinGW-w64's winerror.h does not define it.
constexpr DWORD error_elevation_required = 740;
}  // namespace

std::string spanish_error_text(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return "no existe";
    case ERROR_PATH_NOT_FOUND: return "una carpeta de la ruta no existe";
    case ERROR_ACCESS_DENIED: return "permiso denegado";
    case ERROR_BAD_EXE_FORMAT: return "no es un ejecutable que el sistema reconozca";
    case ERROR_EXE_MACHINE_TYPE_MISMATCH: return "es un ejecutable para otro tipo de máquina";
    case ERROR_DIRECTORY: return "no es una carpeta";
    // Fall-through cases: both codes give the one phrase below, as do the other stacked case
    // labels in this switch.
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return "el nombre no es válido";
    case ERROR_FILENAME_EXCED_RANGE: return "el nombre es demasiado largo";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return "falta memoria";
    case ERROR_SHARING_VIOLATION: return "otro programa lo tiene abierto";
    // A constant of this file, so the switch matches 740 whether or not the headers define the
    // name.
    case error_elevation_required: return "necesita permisos de administrador";
    case ERROR_MOD_NOT_FOUND: return "falta una biblioteca (DLL) que pide";
    case ERROR_NOT_READY: return "la unidad no está lista";
    case ERROR_TOO_MANY_OPEN_FILES: return "demasiados archivos abiertos";
    case ERROR_NO_SYSTEM_RESOURCES: return "faltan recursos del sistema";
    case ERROR_INVALID_HANDLE: return "está cerrada";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "no queda espacio en el disco";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED: return "nadie lee ya la tubería";
    // Any code not listed gives its decimal number: 1234 gives "error del sistema 1234".
    default: return "error del sistema " + std::to_string(error);
  }
}

}  // namespace korvante::platform
