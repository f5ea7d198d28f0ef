/*
 * Turns an errno value into a short Spanish phrase for the launcher's messages, such as the reason
 * shown when a program cannot start or a folder is refused. EMFILE and ENFILE share one phrase. A
 * number not listed falls through to its own digits, so 1234 gives "error del sistema 1234".
 */
#include "console/posix/system_error_text.h"

#include <cerrno>

namespace korvante::platform {

std::string spanish_error_text(int error) {
  switch (error) {
    // Said of a missing path, as folder_refusal does when stat fails on it.
    case ENOENT: return "no existe";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EACCES: return "permiso denegado";
    case EPERM: return "operación no permitida";
    case ENOEXEC: return "no es un ejecutable que el sistema reconozca";
    case EISDIR: return "es una carpeta";
    case ELOOP: return "demasiados enlaces simbólicos";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case ENOMEM: return "falta memoria";
    case E2BIG: return "la lista de argumentos es demasiado larga";
    case ETXTBSY: return "el ejecutable está abierto para escritura";
    case EAGAIN: return "faltan recursos del sistema";
    case EMFILE:
    case ENFILE: return "demasiados archivos abiertos";
    case EIO: return "error de entrada/salida";
    case ELIBBAD: return "una biblioteca compartida está dañada";
    // The phrase speaks of the descriptor or stream as closed.
    case EBADF: return "está cerrada";
    case ENOSPC: return "no queda espacio en el dispositivo";
    case EDQUOT: return "se ha agotado la cuota de disco";
    case EFBIG: return "el archivo ha llegado a su tamaño máximo";
    case EPIPE: return "nadie lee ya la tubería";
    default: return "error del sistema " + std::to_string(error);
  }
}

}  // namespace korvante::platform
