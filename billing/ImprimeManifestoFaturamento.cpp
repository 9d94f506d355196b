/*
 * Reads one manifest's bills into plain records and lays them out as fixed-column text on a
 * spooler job. ImprimeManifestoFaturamento checks its arguments, runs the query, copies the rows
 * and the heading data out of the data set, closes it, and only then opens the job.
 * imprimeManifestoFaturamento does the layout from those records alone, so it needs an open job
 * but no connection. The heading is drawn again by cabecalho on each new page, and the progress
 * window moves through the callback passed to the layout.
 */
#include "billing/ImprimeManifestoFaturamento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <stdexcept>

namespace cv::billing {

namespace {

constexpr int PrimeiraLinha = 8, UltimaLinha = 60;
const QString Tracos = QString(132, u'-');
// The titles stand over the columns used for the bills: PAGADOR starts at 20, C.T.R.C at 44, C/F
// at 64. Moving a column in the layout means moving its title here by the same amount.
constexpr auto Titulos =
    "C.N.P.J            PAGADOR DO FRETE        C.T.R.C             C/F  CONDICAO  GRUPO FATUR          PRAZO EP FATURA   SER     EMISSAO";

QString valor(double v) { return text::formatFloat(u"###,##0.00", v); }

void cabecalho(print::TextJob &job, const CabecalhoDoManifestoFaturamento &c)
{
    job.print(1, 1, c.empresa);
    job.print(1, 52, QStringLiteral("MANIFESTO DE VIAGEM PARA FATURAMENTO"));
    job.print(1, 122, QStringLiteral("PAGINA "));
    job.print(1, 130, text::formatFloat(u"000", job.currentPage()));
    job.print(2, 1, Tracos);
    job.print(3, 1, QStringLiteral("MANIFESTO NUMERO ") + c.manifesto + QStringLiteral(" EMITIDO EM ") + c.emissao +
                        QStringLiteral(" DA FILIAL ") + c.siglaOrigem + QStringLiteral(" PARA ") + c.siglaDestino +
                        QStringLiteral(" - ORDEM DE SAIDA ") + c.ordem.toUpper());
    job.print(4, 1, QStringLiteral("TIPO DE RELATORIO ") + manifesto::textoDoTipo(c.tipo));
    job.print(5, 1, Tracos);
    job.print(6, 1, QLatin1String(Titulos));
    // The title line keeps a gap between C.T.R.C and C/F for this word, so a report without
    // freight values has the other columns in the same places.
    if (c.valorFrete)
        job.print(6, 57, QStringLiteral("FRETE"));
    job.print(7, 1, Tracos);
}

} // namespace

void imprimeManifestoFaturamento(print::TextJob &job, const CabecalhoDoManifestoFaturamento &c,
                                 const QList<LinhaDoManifestoFaturamento> &linhas, const std::function<void()> &avanca)
{
    cabecalho(job, c);
    int linha = PrimeiraLinha;
    double frete = 0, cif = 0, fob = 0;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        // Tested before a bill is printed, not after, so exactly 53 bills stay on one page and
        // only the 54th opens a second one.
        if (linha > UltimaLinha) {
            job.newPage();
            cabecalho(job, c);
            linha = PrimeiraLinha;
        }
        const LinhaDoManifestoFaturamento &l = linhas[i];
        job.print(linha, 1, l.cnpj);
        // Cut to 22 characters the name ends at column 41, clear of the bill number at 44; the
        // other cuts keep their columns apart in the same way.
        job.print(linha, 20, l.razaoSocial.left(22));
        job.print(linha, 44, l.conhecimento);
        if (c.valorFrete)
            job.printRight(linha, 62, valor(l.frete), print::RightEdge::EndsAt);
        job.print(linha, 64, l.cifFob);
        job.print(linha, 69, l.condicao.left(8));
        job.print(linha, 79, l.grupo.left(20));
        // A null or blank term leaves the column empty instead of printing a number converted from
        // nothing.
        if (!l.prazo.isNull() && !l.prazo.toString().trimmed().isEmpty())
            job.printRight(linha, 105, text::formatFloat(u"###", l.prazo.toDouble()), print::RightEdge::EndsAt);
        job.print(linha, 106, l.empresa);
        job.print(linha, 109, l.fatura);
        job.print(linha, 118, l.serieDaFatura.left(3));
        // A bill without an invoice date carries an invalid QDateTime, and its date column stays
        // empty.
        if (l.emissaoDaFatura.isValid())
            job.print(linha, 123, text::formatDate(u"dd/mm/yyyy", l.emissaoDaFatura.date()));
        // The overall sum takes in each bill, also one marked neither CIF nor FOB, so it can
        // exceed the two partial sums: 100 CIF, 50 FOB and 30 unmarked give 180, 100 and 50.
        frete += l.frete;
        if (l.cifFob.trimmed() == QLatin1String("CIF"))
            cif += l.frete;
        else if (l.cifFob.trimmed() == QLatin1String("FOB"))
            fob += l.frete;
        ++linha;
        if (avanca)
            avanca();
    }
    job.print(linha, 1, Tracos);
    ++linha;
    job.print(linha, 1, QStringLiteral("Total de CTRC(s) ") + text::formatFloat(u"######", double(linhas.size())));
    if (c.valorFrete) {
        job.printRight(linha, 62, valor(frete), print::RightEdge::EndsAt);
        job.printRight(linha + 1, 62, valor(cif), print::RightEdge::EndsAt);
        job.print(linha + 1, 64, QStringLiteral("CIF"));
        job.printRight(linha + 2, 62, valor(fob), print::RightEdge::EndsAt);
        job.print(linha + 2, 64, QStringLiteral("FOB"));
    }
}

// Only colunaDaOrdem reaches the statement; ordem and emissao are texts printed in the heading as
// received. Both argument checks come before any connection is used.
bool ImprimeManifestoFaturamento(const QString &visualizar, bool valorFrete, const QString &filial, const QString &tipo,
                                 const QString &ordem, const QString &emissao, const QString &colunaDaOrdem, const QString &manifesto,
                                 const QString &serie, const QString &numeroDaViagem, remote::ConnectionBroker *geral)
{
    const auto t = manifesto::tipoDoRelatorio(tipo);
    if (!t)
        throw std::invalid_argument("tipo de relatório desconhecido");
    // the statement orders only by one of the six columns, never by a text it was handed
    if (!manifesto::colunaConhecida(colunaDaOrdem))
        throw std::invalid_argument("ordem de saída desconhecida");
    data::ClientDataSet ds;
    ds.setRemoteServer(geral ? geral : shell::dmConexao().ConnectionBroker_Licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(manifesto::instrucaoDoRelatorio(*t, colunaDaOrdem));
    // The caller's values travel as parameters, so the checked column name is the only text of the
    // caller that enters the statement.
    ds.params() = {data::Param{QStringLiteral("Filial"), filial}, data::Param{QStringLiteral("NumeroDaViagem"), numeroDaViagem},
                   data::Param{QStringLiteral("Serie"), serie}, data::Param{QStringLiteral("Manifesto"), manifesto},
                   data::Param{QStringLiteral("Recebido"), QStringLiteral("MANIFESTO RECEBIDO")},
                   data::Param{QStringLiteral("Liberado"), QStringLiteral("MANIFESTO LIBERADO")}};
    ds.open();
    QList<LinhaDoManifestoFaturamento> linhas;
    CabecalhoDoManifestoFaturamento c;
    c.empresa = shell::Config().RazaoSocial.trimmed();
    c.manifesto = manifesto;
    c.emissao = emissao;
    c.ordem = ordem;
    c.tipo = *t;
    c.valorFrete = valorFrete;
    const auto s = [&ds](const char *campo) { return ds.fieldByName(QLatin1String(campo))->asString().trimmed(); };
    for (ds.first(); !ds.eof(); ds.next()) {
        // The two branch codes are read from the first row only; a manifest without rows prints
        // its heading with both left empty.
        if (linhas.isEmpty()) {
            c.siglaOrigem = s("SiglaOrigem");
            c.siglaDestino = s("SiglaDestino");
        }
        LinhaDoManifestoFaturamento l;
        l.cnpj = s("CnpjResponsavelPeloFrete");
        l.razaoSocial = s("RazaoSocial");
        l.conhecimento = s("Conhecimento");
        l.frete = ds.fieldByName(QStringLiteral("FreteTotal"))->asFloat();
        l.cifFob = s("CifFob");
        l.condicao = s("Condicao");
        l.grupo = s("Descricao");
        // A null column leaves prazo a null QVariant, which is what the layout tests to keep the
        // space blank. Emissao below follows the same pattern.
        if (!ds.fieldByName(QStringLiteral("Prazo"))->isNull())
            l.prazo = ds.fieldByName(QStringLiteral("Prazo"))->asFloat();
        l.empresa = s("Empresa");
        l.fatura = s("Fatura");
        l.serieDaFatura = s("SerieDaFatura");
        if (!ds.fieldByName(QStringLiteral("Emissao"))->isNull())
            l.emissaoDaFatura = ds.fieldByName(QStringLiteral("Emissao"))->asDateTime();
        linhas << l;
    }
    ds.close();

    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 132,
                                              QStringLiteral("Viagem Numero.: ") + numeroDaViagem + QStringLiteral(" Manifesto ") + manifesto));
    // st refers to the job's own settings, so these assignments must come before the job opens.
    // Preview needs exactly "SIM" once trimmed; other texts print directly.
    print::TextSettings &st = job.settings();
    st.testPort = false;
    st.preview.enabled = visualizar.trimmed() == QLatin1String("SIM");
    st.preview.caption = QStringLiteral("Visualização do Relatório de Manifesto de Viagem Nº ") + manifesto;
    st.preview.showRead = false;
    job.open();
    // A cancelled set-up leaves before the progress window is shown, so there is none to close on
    // this path.
    if (!job.setup()) {
        job.abandon();
        return false;
    }
    // The window's range is the number of bills, and the callback steps it once per bill. The
    // window pointer is tested because it can be null.
    shell::MostraProcessa(QStringLiteral("Aguarde! Imprimindo Manifesto de Viagem"), int(linhas.size()));
    imprimeManifestoFaturamento(job, c, linhas, [] {
        if (shell::TForm_Processa *w = shell::Form_Processa())
            w->stepIt();
    });
    shell::FechaProcessa();
    // The result comes from closing the job, so false is possible even after the whole layout has
    // run.
    return job.close();
}

} // namespace cv::billing
