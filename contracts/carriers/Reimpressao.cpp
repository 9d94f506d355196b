/*
 * Supplies the texts, SQL and parameters for the re-print searches, with no state of its own. A
 * PesquisaDoContrato value selects the matching piece in each function, so statement and
 * parameters must be asked for with the same kind. The screen runs them and shows
 * mensagemSemContrato when no row comes back.
 */
#include "contracts/carriers/Reimpressao.h"

#include "shell/PainelDePesquisa.h"

namespace cv::contracts::carriers {

namespace {

// The trailing space is needed, as each kind appends its own "and ...". Controle and
// NumeroDaViagem aren't grid columns, but the print call reads them from the row.
const char *const kSelecao =
    "Select Cfv.Filial, Cfv.Controle, Cfv.Serie, Cfv.Contrato, Cfv.FilialDestino, Cfv.Emissao, Cfv.Placa, Cfv.Motorista, "
    "Cfv.Situacao, Mot.Nome, Cfv.FilialViagem, Cfv.NumeroDaViagem from CONTRATODEFRETE Cfv, MOTORISTAPROPRIETARIO Mot "
    "where Cfv.Motorista=Mot.CnpjCpf and Cfv.Filial=:Filial and Cfv.Situacao=:Situacao ";

data::Param param(const char *nome, const QVariant &v) { return data::Param{QLatin1String(nome), v}; }

} // namespace

// Same order as PesquisaDoContrato: the screen casts the combo's index straight to the enum.
QStringList nomesDasPesquisas()
{
    return {QString::fromUtf8("Número CFV"), QString::fromUtf8("Placa Veículo (Motorista)"), QString::fromUtf8("Número da Viagem"),
            QString::fromUtf8("Período"), QString::fromUtf8("Placa + Período")};
}

QString consultaDaReimpressao(PesquisaDoContrato tipo)
{
    const QString base = QLatin1String(kSelecao);
    switch (tipo) {
    case PesquisaDoContrato::NumeroCfv: return base + QStringLiteral("and Cfv.Contrato=:Contrato");
    case PesquisaDoContrato::Placa: return base + QStringLiteral("and Cfv.Placa=:Placa");
    case PesquisaDoContrato::Viagem: return base + QStringLiteral("and Cfv.NumeroDaViagem=:NumeroDaViagem");
    case PesquisaDoContrato::Periodo: return base + QStringLiteral("and Cfv.Emissao between :Inicio and :Fim");
    case PesquisaDoContrato::PlacaPeriodo: return base + QStringLiteral("and Cfv.Emissao between :Inicio and :Fim and Cfv.Placa=:Placa");
    }
    return base;
}

QString mensagemSemContrato(PesquisaDoContrato tipo)
{
    switch (tipo) {
    case PesquisaDoContrato::NumeroCfv: return QString::fromUtf8("Contrato não Cadastrado ou não Disponível para Re-Impressão");
    case PesquisaDoContrato::Placa: return QString::fromUtf8("Não existe Contrato para esta Placa ou não Disponível para Re-Impressão");
    case PesquisaDoContrato::Viagem: return QString::fromUtf8("Contrato não Cadastrado");
    case PesquisaDoContrato::Periodo: return QString::fromUtf8("Não existe Contrato para este Período!");
    case PesquisaDoContrato::PlacaPeriodo:
        return QString::fromUtf8("Este Veículo não tem Movimento neste Período ou não Disponível para Re-Impressão!");
    }
    return {};
}

// Parameter names must match those in consultaDaReimpressao. The branch is cut to two characters,
// so "01-ABC" gives "01".
data::Params parametrosDaReimpressao(PesquisaDoContrato tipo, const CamposDaPesquisa &c)
{
    data::Params p{param("Filial", c.filial.left(2)), param("Situacao", QStringLiteral("DOCUMENTO IMPRESSO"))};
    switch (tipo) {
    case PesquisaDoContrato::NumeroCfv: p << param("Contrato", c.contrato); break;
    case PesquisaDoContrato::Placa: p << param("Placa", c.placa.trimmed()); break;
    case PesquisaDoContrato::Viagem: p << param("NumeroDaViagem", c.viagem); break;
    // Adds the plate, then falls through to share the period's parameters.
    case PesquisaDoContrato::PlacaPeriodo: p << param("Placa", c.placa.trimmed()); [[fallthrough]];
    case PesquisaDoContrato::Periodo:
        p << shell::parametrosDoPeriodo(c.inicio, c.fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
        break;
    }
    return p;
}

// Meant for a series query that succeeded without rows; a failing query shows the server's own
// message instead.
QString mensagemSemSerie()
{
    return QString::fromUtf8("Não há uma serie de ") + u'"' + QStringLiteral("CONTRATO DE FRETE") + u'"' +
           QStringLiteral(" cadastrada para esta filial");
}

} // namespace cv::contracts::carriers
