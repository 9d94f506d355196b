#pragma once
// Rules of the client record shared by the full and the basic client registers: the values of
// a new client, the key layouts, and the checks and rewrites of a save. No widget, no server.

#include "shell/DireitosDoCliente.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace cv::shell { struct TConfig; }

namespace cv::registers {

inline constexpr auto MascaraCnpj = "99.999.999/9999-99;1;_";
inline constexpr auto MascaraCpf = "999.999.999-99;1;_";

// The branch and seller rights are the shell's, which the server checks too.
using shell::FilialDoClienteAutomatica;
using shell::PodeAlterarVendedoresDoCliente;
using shell::PodeLiberarFilialDoCliente;
using shell::PodeTrocarFilialDoCliente;

// The 15th character of the padded key is blank: a CPF (shell::CpfDoTextoDoCnpj re-lays a CPF
// typed into the CNPJ mask).
bool ChaveEhCpf(const QString &chave);
// The save's notion of a CNPJ: positions 15 to 17 hold something other than blanks.
bool ChaveEhCnpjNaGravacao(const QString &chave);
// Fourteen digits laid out as a CNPJ.
QString LayoutCnpj(const QString &digitos14);
// The basic register's key: the digits of the text; fewer than 12 are left-padded to 11 and laid
// out as a CPF, otherwise left-padded to 14 (the rightmost 14 kept) as a CNPJ. Empty stays empty.
QString ChaveDoCadastroBasico(const QString &texto);

// Text of a fixed-width number field: the digits of `texto` left-padded with zeros to `largura`;
// `ok` false when the text is not a number (then all zeros).
QString NumeroComZeros(const QString &texto, int largura, bool *ok);

// Contact types whose value is free text; every other type is a telephone ("(99)9999-9999").
bool ContatoSemMascaraDeTelefone(const QString &tipoDeContato);

// Where the key being saved came from: typed or changed by the user, the automatic proposal
// of a new client, or the key the stored client already had.
enum class OrigemDaChave { Digitada, Automatica, Inalterada };

// The values a save reads and rewrites.
struct ClienteGravacao {
    QString cnpj;
    QString inscricao;
    QString uf;
    QString condicao;
    QString cobranca;
    QString faturamentoGrupo;
    QString classificacaoFiscal;
    QString numeroDoRoteiro;
    OrigemDaChave origemDaChave = OrigemDaChave::Digitada;
};

struct ResultadoGravacao {
    bool gravar = true;
    QString mensagem;        // shown before the save goes on (gravar) or instead of it
    QString campo;           // the field that receives the focus when the save stops
    bool erro = false;       // the refusal is shown with the error icon
    QStringList avisos;      // messages shown while the save goes on
};

// The full register's save rules, in order: route number of the one installation that pads it,
// a typed or changed key checked again (unless wrong keys are accepted), the state registration of a CNPJ
// client, the CPF client's exemption and the cash client's billing terms.
ResultadoGravacao RegrasDeGravacaoDoCliente(ClienteGravacao &c, const QString &aceitaCnpjErrado, bool padronizaRoteiro);

// The basic register's save rules: classification required, the state registration (CPF too),
// the key when the caller asked for the check.
ResultadoGravacao RegrasDeGravacaoBasica(ClienteGravacao &c, bool validaCnpj, const QString &aceitaCnpjErrado);

// The state-registration check: empty when right or exempt, else "Inscrição inválida para o Estado UF".
QString ErroDeInscricao(const QString &inscricao, const QString &uf);

// Installation-specific parts of the client register.
bool ClienteMostraLojaERoteiro(const QString &nomeFantasia);
bool ClienteLojaSomenteLeitura(const QString &nomeFantasia);
bool ClienteMostraLojaEBandeira(const QString &nomeFantasia);
bool ClienteMostraPercentualIcms(const QString &nomeFantasia);
bool ClientePadronizaRoteiro(const QString &nomeFantasia);

// The client search of the registers' search pages, by kind ("CNPJ/CPF", "Fantasia", "Razão
// Social", "Inscrição Estadual", "Número da Loja"): the statement and its values, all bound.
// `texto` as the edit shows it, `filial` empty for every branch; names are found by their
// initial text, or by contained text when `incremental`, wildcards and quotes taken literally.
// `texto` of the result is what was searched (a CPF typed into the CNPJ mask laid out as a
// CPF); a text that cannot be searched leaves `sql` empty and says why in `erro`.
struct PesquisaDeCliente {
    QString sql;
    QList<QPair<QString, QString>> valores;
    QString texto;
    QString erro;
};
PesquisaDeCliente MontaPesquisaDeCliente(const QString &tipo, const QString &texto, bool incremental, const QString &filial);
// Nothing typed: blanks, or only the literals of the CNPJ or CPF mask.
bool TextoDePesquisaVazio(const QString &texto);

// The nineteen switches of a seller's link to a client (ClienteVendedor), in the seller
// screen's order, with their captions (empty: no control of its own) and the value the basic
// scheme ("Config. Básica") gives them.
struct ChaveDoEsquema {
    const char *coluna, *rotulo, *basico;
};
const QList<ChaveDoEsquema> &EsquemaDeComissao();

// The address of the map service for a client's address.
QString EnderecoDoMapa(const QString &cidade, const QString &uf, const QString &tipoDeEndereco, const QString &endereco,
                       const QString &numero, const QString &cep);

} // namespace cv::registers
