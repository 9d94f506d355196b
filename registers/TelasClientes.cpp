// Screens of the clients, special clients, regions, logins, sectors, routing groups, imports.
#include "registers/Telas.h"

#include "platform/ui/ScreenRegistry.h"
#include "registers/AntigoNovo.h"
#include "registers/ClienteAcesso.h"
#include "registers/ClienteCadastro.h"
#include "registers/SetorDoCliente.h"
#include "registers/GruposNovo.h"
#include "registers/ImportarQuimbel.h"
#include "registers/Regiao.h"
#include "registers/SetorClienteNovo.h"

namespace cv::registers {

// Each entry builds a new object per call and captures nothing, so no state is shared between two
// openings of the same screen.
void registraTelasClientes()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_ClienteCadastro"), [] { return new TForm_ClienteCadastro; });
    // This class is declared in SetorDoCliente.h, not in a header named after it.
    registerScreen(QStringLiteral("TForm_ClienteEspecial"), [] { return new TForm_ClienteEspecial; });
    registerScreen(QStringLiteral("TForm_Regiao"), [] { return new TForm_Regiao; });
    registerScreen(QStringLiteral("TForm_ClienteAcesso"), [] { return new TForm_ClienteAcesso; });
    registerScreen(QStringLiteral("TForm_ImportarQuimbel"), [] { return new TForm_ImportarQuimbel; });
    registerScreen(QStringLiteral("TForm_AntigoNovo"), [] { return new TForm_AntigoNovo; });
    // Both constructor parameters default to null, so the screen starts with no parent and whoever
    // asked for it must place it or delete it.
    registerScreen(QStringLiteral("TForm_SetorCliente_Novo"), [] { return new TForm_SetorCliente_Novo; });
    registerScreen(QStringLiteral("TForm_Grupos_Novo"), [] { return new TForm_Grupos_Novo; });
}

} // namespace cv::registers
