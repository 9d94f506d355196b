#pragma once
// The pickups' compact client register (TForm_ClienteColeta) as the screens of the rooms below
// the pickups open it (the freight quotation's unknown client): the pickups fill the routine in
// wherever their client dialog is linked, and those screens ask for it here instead of
// including a screen of the room above them.

#include <QString>
#include <functional>

namespace cv::registers {

// (Modo, Valor, TipoDeContato, Titulo, TipoDePesquisa) -> the client's Cnpj when the register
// was closed with OK, empty otherwise; the arguments are those of pickups::CadastraClienteDaColeta.
using CadastroDoClienteDaColeta = std::function<QString(const QString &Modo, const QString &Valor, const QString &TipoDeContato,
                                                        const QString &Titulo, const QString &TipoDePesquisa)>;

// Replaces the routine (an empty one removes it) and answers the one it replaced.
CadastroDoClienteDaColeta RegistraCadastroDoClienteDaColeta(CadastroDoClienteDaColeta rotina);
bool temCadastroDoClienteDaColeta();
// The registered routine's answer; empty without one.
QString CadastraClienteDaColeta(const QString &Modo, const QString &Valor, const QString &TipoDeContato = {},
                                const QString &Titulo = {}, const QString &TipoDePesquisa = {});

} // namespace cv::registers
