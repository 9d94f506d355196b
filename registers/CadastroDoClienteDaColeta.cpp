/*
 * Holds one replaceable routine in a process-wide slot, which one part of the program fills and
 * others call without knowing who supplied it.
 */
#include "registers/CadastroDoClienteDaColeta.h"

namespace cv::registers {

namespace {
// Built on first use, so a registration made during static initialisation already finds it.
CadastroDoClienteDaColeta &cadastroRegistrado()
{
    static CadastroDoClienteDaColeta r;
    return r;
}
} // namespace

CadastroDoClienteDaColeta RegistraCadastroDoClienteDaColeta(CadastroDoClienteDaColeta rotina)
{
    CadastroDoClienteDaColeta antes = std::move(cadastroRegistrado());
    cadastroRegistrado() = std::move(rotina);
    return antes;
}

bool temCadastroDoClienteDaColeta() { return bool(cadastroRegistrado()); }

QString CadastraClienteDaColeta(const QString &Modo, const QString &Valor, const QString &TipoDeContato, const QString &Titulo,
                                const QString &TipoDePesquisa)
{
    const CadastroDoClienteDaColeta &r = cadastroRegistrado();
    // Calling an empty std::function would throw, hence the test.
    return r ? r(Modo, Valor, TipoDeContato, Titulo, TipoDePesquisa) : QString();
}

} // namespace cv::registers
