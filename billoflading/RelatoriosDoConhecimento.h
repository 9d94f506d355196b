#pragma once
// The bills' dot-matrix reports, without widgets: their selections as named statements in the
// common dialect (dates as parameters; a period's end is the day after its last day, exclusive,
// so the whole last day counts) and the pages each report writes into a text job.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace cv::print { class TextJob; struct TextSettings; }

namespace cv::billoflading::relatorios {

// Cancelled bills of one launching branch (:FilialLancamento a code) or all ("%").
inline constexpr const char *SqlCtrcCancelados =
    "Select Cnh.FilialLancamento,Cnh.Controle,Cnh.FilialDestino,Cnh.SerieDoConhecimento,Cnh.Conhecimento, "
    "Cnh.DataDeCadastro,Cnh.DataDeEmissao,Cnh.CnpjRemetente,Cnh.CnpjDestinatario, Rem.RazaoSocial as Remetente, "
    "Des.RazaoSocial as Destinatario from Conhecimento Cnh left join CLIENTE Rem on (Cnh.CnpjRemetente=Rem.Cnpj) "
    "left join CLIENTE Des on (Cnh.CnpjDestinatario=Des.Cnpj) where Cnh.SituacaoDaImpressaoDoCtrc=:Situacao and "
    "Cnh.DataDeEmissao>=:Inicio and Cnh.DataDeEmissao<:Fim and Cnh.FilialLancamento Like :FilialLancamento "
    "Order By Cnh.FilialLancamento,Cnh.Conhecimento";

// The bounds a period's dates are sent as: its first day at 00:00 and the day after its last.
QDateTime inicioDoPeriodo(QDate inicio);
QDateTime fimDoPeriodo(QDate fim);

// The page every report of bills prints on: 66 lines, 6 lpi, 17 cpi, spooler, striped preview
// fitted to the window.
print::TextSettings paginaDoRelatorio(int colunas, const QString &titulo);

struct CtrcCancelado {
    QString filialLancamento, conhecimento, serie, remetente, destinatario;
    QDateTime emissao;
};

struct CabecalhoDosCancelados {
    QString dataHora;        // the server's, as text
    QString filialEscolhida; // the text of the branch field
    QDate inicio, fim;
    bool todasAsFiliais = false;
};

// The pages of the cancelled-bills report; `passo` after each bill.
void ImprimeCtrcCancelados(print::TextJob &job, const CabecalhoDosCancelados &cab, const QList<CtrcCancelado> &ctrcs,
                           const std::function<void()> &passo = {});

// Bills whose freight was typed in, of an origin branch, with or without a series; a bill whose
// sender or recipient has no client row is left out.
inline constexpr const char *SqlFreteInformadoColunas =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.FreteTotal, "
    "Cnh.CifFob, Cnh.FreteIcms, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, Cnh.ValorDaNota, Cnh.SituacaoDaImpressaoDoCtrc, "
    "Reme.RazaoSocial Remetente, Dest.RazaoSocial Destinatario From CONHECIMENTO Cnh, CLIENTE Reme, CLIENTE Dest ";
inline constexpr const char *SqlFreteInformadoComSerie =
    "where Cnh.FilialOrigem=:P0 and Cnh.SerieDoConhecimento=:P1 and Cnh.DataDeEmissao >=:P2 and Cnh.DataDeEmissao < :P3 "
    "and Cnh.Tabela=:P4 and (Cnh.CnpjRemetente=Reme.Cnpj and Cnh.CnpjDestinatario=Dest.Cnpj) "
    "Order By Cnh.DataDeEmissao, Cnh.Conhecimento";
inline constexpr const char *SqlFreteInformadoSemSerie =
    "where Cnh.FilialOrigem=:P0 and Cnh.DataDeEmissao >=:P1 and Cnh.DataDeEmissao < :P2 and Cnh.Tabela=:P3 "
    "and (Cnh.CnpjRemetente=Reme.Cnpj and Cnh.CnpjDestinatario=Dest.Cnpj) Order By Cnh.DataDeEmissao, Cnh.Conhecimento";
// The invoice shown for a bill: read by its origin branch, as the report always did.
inline constexpr const char *SqlFaturaDoCtrc = "Select Fatura From CONTARECEBERCONHECIMENTO where FilialLancamento=:P0 and Controle=:P1";
inline constexpr const char *SqlCabecalhoDaFilial =
    "Select Fil.Filial, Fil.Sigla, Fil.Cnpj, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cidade, Fil.Uf, "
    "Fil.Cep, Fil.Inscricao, Cli.RazaoSocial From FILIAL Fil, CLIENTE Cli Where Fil.Cnpj=Cli.Cnpj and Fil.Filial=:Filial";

// One bill of the date-grouped reports.
struct CtrcDoRelatorio {
    QString remetente, destinatario, conhecimento, cifFob, situacao, fatura;
    QString cidadeDestino, ufDestino;
    QDate emissao;
    double volumes = 0, peso = 0, pesoCubado = 0, valorDaNota = 0, freteTotal = 0;
};

// A cancelled bill counts and prints with volumes, weight, value and freight at zero (its cubed
// weight stays); nothing goes back to the server.
void zeraCancelados(QList<CtrcDoRelatorio> &ctrcs);

struct CabecalhoDaFilial {
    QString razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep, cnpj, inscricao;
};

struct CabecalhoDoFreteInformado {
    QString dataHora;
    CabecalhoDaFilial filial;
    QDate inicio, fim;
    bool sintetico = false;
};

// The informed-freight report: date groups from line 12 with sub-totals, "Total Geral" at the end.
void ImprimeFreteInformado(print::TextJob &job, const CabecalhoDoFreteInformado &cab, const QList<CtrcDoRelatorio> &ctrcs,
                           const std::function<void()> &passo = {});

// The destination-branch report's types, in the order of its list.
inline constexpr int QuebraPorData = 0;
inline constexpr int OrdemDeCtrc = 1;
inline constexpr int OrdemDeRemetente = 2;
inline constexpr int OrdemDeDestinatario = 3;

// Bills of an origin branch (:P0) for a destination branch (:P1), [:P2 the series], then the
// period's bounds and, grouped by date only, the status left out (bills awaiting printing).
inline QString SqlFilialDestino(bool comSerie, int tipo)
{
    QString sql = QStringLiteral(
        "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.FreteTotal, "
        "Cnh.CifFob, Cnh.FreteIcms, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, Cnh.ValorDaNota, Reme.RazaoSocial Remetente, "
        "Dest.RazaoSocial Destinatario, Cnh.SituacaoDaImpressaoDoCtrc, Dest.Cidade CidadeDestino, Dest.Uf UfDestino "
        "From CONHECIMENTO Cnh, CLIENTE Reme, CLIENTE Dest where Cnh.FilialOrigem=:P0 and Cnh.FilialDestino=:P1 ");
    int n = 2;
    const auto proximo = [&n] { return QStringLiteral(":P") + QString::number(n++); };
    if (comSerie)
        sql += QStringLiteral("and Cnh.SerieDoConhecimento=") + proximo() + QLatin1Char(' ');
    const QString inicio = proximo();   // one at a time: the order of the parameters is the order of the names
    const QString fim = proximo();
    sql += QStringLiteral("and Cnh.DataDeEmissao >=") + inicio + QStringLiteral(" and Cnh.DataDeEmissao < ") + fim +
           QStringLiteral(" and (Cnh.CnpjRemetente=Reme.Cnpj and Cnh.CnpjDestinatario=Dest.Cnpj)");
    switch (tipo) {
    case QuebraPorData:
        return sql + QStringLiteral(" and Cnh.SituacaoDaImpressaoDoCtrc<>") + proximo() +
               QStringLiteral(" Order By Cnh.DataDeEmissao, Cnh.Conhecimento");
    case OrdemDeRemetente:
        return sql + QStringLiteral(" Order By Reme.RazaoSocial");
    case OrdemDeDestinatario:
        return sql + QStringLiteral(" Order By Dest.RazaoSocial");
    default:
        return sql + QStringLiteral(" Order By Cnh.Conhecimento");
    }
}

struct CabecalhoDaFilialDestino {
    QString empresa;                       // the session's company name
    QString origem, destino, tipo;         // the texts of the screen's fields
    QDate inicio, fim;
    bool sintetico = false;
    int tipoDoRelatorio = QuebraPorData;
    std::function<QString()> dataHora;     // the server's, read for each page
};

void ImprimeFilialDestino(print::TextJob &job, const CabecalhoDaFilialDestino &cab, const QList<CtrcDoRelatorio> &ctrcs,
                          const std::function<void()> &passo = {});

} // namespace cv::billoflading::relatorios
