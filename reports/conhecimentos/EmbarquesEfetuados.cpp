/*
 * Holds two printed reports with a form each: shipments to a destination branch, one line per
 * fetched row, and freight, weight and bill counts per branch with their percentage shares. Both
 * forms take the same path in Imprimir: read the dates, fetch rows through m_fonte, stop if there
 * are none, then open, set up, fill and close a print job. The layouts are free functions that
 * receive the rows, the clock and the progress step as arguments, so they need no form. Both rely
 * on row order, because a new bill or branch is recognised only by a change from the row before.
 */
#include "reports/conhecimentos/EmbarquesEfetuados.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/Pagina.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QProgressBar>

namespace cv::reports {

namespace {

// A number by mask, its last character at `coluna`.
void numeroAte(print::TextJob &job, int linha, int coluna, const QString &mascara, double v)
{
    // Blanks around the masked text are cut first, so that a digit and not padding ends at the
    // column.
    job.printRight(linha, coluna, print::maskedNumber(mascara, v).trimmed(), print::RightEdge::EndsAt);
}

} // namespace

// The 130 columns match the dashed rule and the rightmost edge used in imprimeEmbarquesEfetuados;
// a change of width has to reach all of them.
print::TextSettings folhaDosEmbarques() { return folhaGerencial(print::Pitch::S17cpp, 130, QStringLiteral("Relatorio de Mercadorias Embarcadas")); }

// Writes one line per row. Rows of the same bill must be adjacent, or the bill is printed and
// counted again each time it comes back.
void imprimeEmbarquesEfetuados(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial, const QString &filial,
                               const QDate &inicio, const QDate &fim, const std::function<QDateTime()> &dataHora,
                               const std::function<void()> &passo)
{
    const QString regua(130, u'-');
    int pagina = 0, linha = 7;
    // Sets linha back to 7 itself, so the row loop needs no reset after a page change.
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, razaoSocial, print::Bold);
        // Padding the number to three places keeps the label still from page to page: page 7 gets
        // two blanks before the digit, page 12 gets one.
        job.printRight(1, 130, QString::fromUtf8("Página:") + print::maskedNumber(QStringLiteral("##0"), pagina).rightJustified(3),
                       print::RightEdge::EndsAt);
        // The clock is asked again for each page, so the sheets of a long print can show different
        // times.
        job.printRight(2, 130, text::formatDateTime(u"dd/mm/yyyy hh:nn", dataHora()), print::RightEdge::EndsAt);
        centraNaColuna(job, 2, 65, QString::fromUtf8("RELAÇÃO DE EMBARQUE DE MERCARODIAS"));
        centraNaColuna(job, 3, 65, QStringLiteral("Filial Destino: ") + filial + QStringLiteral(" De: ") + text::dateToStr(inicio) +
                                     QString::fromUtf8(" Até:") + text::dateToStr(fim));
        centraNaColuna(job, 4, 65, regua);
        job.print(5, 1, QStringLiteral("Remetente"));
        job.print(5, 23, QStringLiteral("Destinatario"));
        job.print(5, 45, QStringLiteral("Entrega"));
        job.print(5, 62, QStringLiteral("Ori"));
        job.print(5, 66, QStringLiteral("Des"));
        job.print(5, 70, QStringLiteral("Manifesto"));
        job.print(5, 80, QStringLiteral("Conhecimento"));
        job.print(5, 93, QStringLiteral("N Fiscal"));
        job.printRight(5, 109, QStringLiteral("Volumes"), print::RightEdge::EndsAt);
        job.printRight(5, 117, QStringLiteral("Peso"), print::RightEdge::EndsAt);
        job.printRight(5, 130, QStringLiteral("Valor NF"), print::RightEdge::EndsAt);
        centraNaColuna(job, 6, 65, regua);
        linha = 7;
    };
    double conhecimentos = 0, volumes = 0, peso = 0, valorDasNotas = 0;
    QString anterior;
    cabecalho();
    for (qsizetype k = 0; k < linhas.rows.size(); ++k) {
        const data::Row &r = linhas.rows[k];
        if (linha > 63)
            cabecalho();
        // The key joins both fields so that equal bill numbers under different FilialLancamento
        // values stay apart: 500 under 01 and 500 under 02 count as two bills.
        const QString conhecimento = textoDaLinha(linhas, r, "FilialLancamento") + textoDaLinha(linhas, r, "Conhecimento");
        // The test for k == 0 covers a first row whose key is empty, which would otherwise equal
        // the initial anterior and go uncounted.
        if (k == 0 || conhecimento != anterior) {
            conhecimentos += 1;
            job.print(linha, 1, textoDaLinha(linhas, r, "Remetente").left(20));
            job.print(linha, 23, textoDaLinha(linhas, r, "Destinatario").left(20));
            job.print(linha, 45, textoDaLinha(linhas, r, "Entrega").left(15));
            job.print(linha, 62, textoDaLinha(linhas, r, "Ori").trimmed());
            job.print(linha, 66, textoDaLinha(linhas, r, "Des").trimmed());
            job.print(linha, 70, textoDaLinha(linhas, r, "Manifesto").trimmed());
            job.print(linha, 80, textoDaLinha(linhas, r, "Conhecimento").trimmed());
        }
        anterior = conhecimento;
        // a bill without invoices keeps its invoice columns empty
        if (!textoDaLinha(linhas, r, "Nota").isEmpty()) {
            job.print(linha, 93, textoDaLinha(linhas, r, "Nota").trimmed());
            numeroAte(job, linha, 109, QStringLiteral("###,###"), valorDaLinha(linhas, r, "Volumes"));
            numeroAte(job, linha, 117, QStringLiteral("###,###"), valorDaLinha(linhas, r, "Peso"));
            numeroAte(job, linha, 130, QStringLiteral("###,###0.00"), valorDaLinha(linhas, r, "ValorDaNota"));
            // Added inside the invoice test, so a row without an invoice adds nothing here
            // although its bill has been counted above.
            volumes += valorDaLinha(linhas, r, "Volumes");
            peso += valorDaLinha(linhas, r, "Peso");
            valorDasNotas += valorDaLinha(linhas, r, "ValorDaNota");
        }
        // Stands outside both tests because the progress bar is sized by rows, not by bills or
        // invoices.
        if (passo)
            passo();
        ++linha;
    }
    // No page check is needed here: after a last row on 63 the rule goes on 64 and the totals on
    // 65, the lowest line this report uses.
    centraNaColuna(job, linha, 65, regua);
    job.print(linha + 1, 80, print::maskedNumber(QStringLiteral("###"), conhecimentos).trimmed());
    numeroAte(job, linha + 1, 109, QStringLiteral("###"), volumes);
    numeroAte(job, linha + 1, 117, QStringLiteral("###"), peso);
    numeroAte(job, linha + 1, 130, QStringLiteral("###0.00"), valorDasNotas);
}

// Falls back to the broker of dmConexao when none is given. The field order in the header matters,
// since m_fonte is constructed from m_broker.
TForm_RelatoriodeEmbarquesEfetuados::TForm_RelatoriodeEmbarquesEfetuados(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelatoriodeEmbarquesEfetuados"), QString::fromUtf8("Relatório de Embarques Efetuados"),
                             parent, QStringList{}),
      m_broker(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Geral"))
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    DateEdit_Inicial = novaData("DateEdit_Inicial");
    DateEdit_Final = novaData("DateEdit_Final");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    criterios()->addRow(QStringLiteral("Filial Destino"), ComboBox_Filial);
    criterios()->addRow(QString::fromUtf8("Período Inicial"), DateEdit_Inicial);
    criterios()->addRow(QString::fromUtf8("Período Final"), DateEdit_Final);
    raiz()->addWidget(ProgressBar1);
    // A remote failure while filling the list is shown as a message and does not leave the
    // constructor, so the form still opens.
    try {
        preencheFiliais(ComboBox_Filial, m_broker, false);
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

// Has to be defined where FonteDoRelatorio is a complete type, which the header does not provide.
TForm_RelatoriodeEmbarquesEfetuados::~TForm_RelatoriodeEmbarquesEfetuados() = default;

// Goes straight to QWidget and so bypasses the key handling of TelaDeRelatorio. Removing this
// override would bring the frame's keys back to this screen.
void TForm_RelatoriodeEmbarquesEfetuados::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

void TForm_RelatoriodeEmbarquesEfetuados::Imprimir()
{
    const QDate inicio = DateEdit_Inicial->date(), fim = DateEdit_Final->date();
    // Only the first two characters of the branch item select the rows; the page heading gets the
    // full text.
    const QVariantMap opcoes{{QStringLiteral("FilialDestino"), ComboBox_Filial->currentText().left(2)},
                             {QStringLiteral("Inicio"), inicio},
                             {QStringLiteral("Fim"), fim}};
    try {
        const data::DataPacket linhas = m_fonte->abre(QStringLiteral("EmbarquesEfetuados"), opcoes, QStringLiteral("Aguarde!")).data();
        // Tested before the job is created, so an empty period leaves no print job behind.
        if (linhas.rows.isEmpty()) {
            semResultado(QStringLiteral("Sem Movimento"));
            return;
        }
        const auto passo = shell::passosDoProgresso(ProgressBar1, int(linhas.rows.size()));
        print::TextJob job(folhaDosEmbarques());
        job.open();
        // A false answer from setup ends the job through abandon; close is reached only after the
        // pages have been written.
        if (!job.setup()) {
            job.abandon();
            return;
        }
        imprimeEmbarquesEfetuados(job, linhas, shell::Config().RazaoSocial, ComboBox_Filial->currentText(), inicio, fim,
                                  [this] { return dataHoraDoServidor(m_broker); }, passo);
        job.close();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

print::TextSettings folhaDoFretePorFilial() { return folhaGerencial(print::Pitch::S17cpp, 97, QString::fromUtf8("Relação de Frete Recebido e Expedido por Filial")); }

// Goes through the rows twice: first for the grand totals, which the shares need as divisors
// before any branch can be printed, then to group and print. Rows must come ordered by
// FilialPagaFrete, or a branch would appear on several lines.
void imprimeFretePorFilial(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial, const QDate &inicio,
                           const QDate &fim, const std::function<QDateTime()> &dataHora, const std::function<void()> &passo)
{
    // the bases of the shares: every row counts, only the printed bills' freight and weight
    double freteGeral = 0, pesoGeral = 0, quantidadeGeral = 0;
    for (const data::Row &r : linhas.rows) {
        quantidadeGeral += 1;
        if (textoDaLinha(linhas, r, "SituacaoDaImpressaoDoCtrc").trimmed() == QLatin1String("DOCUMENTO IMPRESSO")) {
            freteGeral += valorDaLinha(linhas, r, "FreteTotal");
            pesoGeral += valorDaLinha(linhas, r, "Peso");
        }
    }
    // a share of a zero base prints as zero
    const auto parte = [](double v, double base) { return base == 0 ? 0.0 : v / base * 100; };
    const QString regua(97, u'-');
    int pagina = 0;
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        for (int l : {1, 5, 7})
            job.print(l, 1, regua);
        job.print(2, 1, razaoSocial.left(34));
        job.print(2, 88, QStringLiteral("Pagina:  ") + QString::number(pagina));
        centraNaColuna(job, 3, 54, QStringLiteral("RRELACAO DE FRETE RECEBIDO E EXPEDIDO POR FILIAL"), print::Bold);
        job.print(4, 1, QStringLiteral("IMPRESSO EM "));
        job.print(4, 13, text::dateTimeToStr(dataHora()));
        centraNaColuna(job, 4, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(inicio) + QStringLiteral(" A ") + text::dateToStr(fim));
        job.print(6, 1, QStringLiteral("Unidade               Total Faturado-> % S/Total          Peso-> % S/Total     Conhec-> % S/Total"));
    };
    cabecalho();
    int linha = 8;
    qsizetype k = 0;
    while (k < linhas.rows.size()) {
        // Branches take every second line from 8 to 60, which makes 27 to a page. After one on 60
        // the closing rule goes on 62 and the totals on 63, so the end needs no check of its own.
        if (linha > 60) {
            cabecalho();
            linha = 8;
        }
        // The branch and its city are read before the inner loop, because that loop moves k to the
        // next branch or past the last row.
        const QString filial = textoDaLinha(linhas, linhas.rows[k], "FilialPagaFrete");
        job.print(linha, 1, filial);
        job.print(linha, 5, textoDaLinha(linhas, linhas.rows[k], "CidadeDaFilial").left(20));
        double frete = 0, peso = 0, quantidade = 0;
        // The first pass always matches, as filial was taken from this same row, so the outer loop
        // cannot stall.
        for (; k < linhas.rows.size() && textoDaLinha(linhas, linhas.rows[k], "FilialPagaFrete") == filial; ++k) {
            frete += valorDaLinha(linhas, linhas.rows[k], "FreteTotal");
            peso += valorDaLinha(linhas, linhas.rows[k], "Peso");
            quantidade += 1;
            if (passo)
                passo();
        }
        // The fixed widths align the figures on the right although each is printed from its left
        // column. The last share takes 8 places from column 90 and so ends on 97, the full width
        // of the sheet.
        job.print(linha, 29, text::format(u"%10.2f", {frete}));
        job.print(linha, 41, text::format(u"%8.2f", {parte(frete, freteGeral)}));
        job.print(linha, 55, text::format(u"%8.0f", {peso}));
        job.print(linha, 67, text::format(u"%8.2f", {parte(peso, pesoGeral)}));
        job.print(linha, 78, text::format(u"%8.0f", {quantidade}));
        job.print(linha, 90, text::format(u"%8.2f", {parte(quantidade, quantidadeGeral)}));
        linha += 2;
    }
    // The closing line repeats the bases from the first pass, without shares.
    job.print(linha, 1, regua);
    job.print(linha + 1, 29, text::format(u"%10.2f", {freteGeral}));
    job.print(linha + 1, 55, text::format(u"%8.0f", {pesoGeral}));
    job.print(linha + 1, 78, text::format(u"%8.0f", {quantidadeGeral}));
}

// Has no branch list to fill, hence no try block as in the shipments form. The same broker
// fallback and field order apply.
TForm_RelatorioFreteFilial::TForm_RelatorioFreteFilial(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelatorioFreteFilial"), QStringLiteral("Relatorio por filial conforme pagamento do frete"),
                             parent, {QStringLiteral("Ajuda")}),
      m_broker(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Movimento"))
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    DateTimePicker_Inicial = novaData("DateTimePicker_Inicial");
    DateTimePicker_Final = novaData("DateTimePicker_Final");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    criterios()->addRow(QString::fromUtf8("Período"), DateTimePicker_Inicial);
    criterios()->addRow(QString(), DateTimePicker_Final);
    raiz()->addWidget(ProgressBar1);
}

// Kept out of the header for the same reason as the other form's destructor: unique_ptr deletes a
// type that is only declared there.
TForm_RelatorioFreteFilial::~TForm_RelatorioFreteFilial() = default;

// The dates are read once and used for both the query and the heading, so the printed period is
// the one that was fetched.
void TForm_RelatorioFreteFilial::Imprimir()
{
    const QDate inicio = DateTimePicker_Inicial->date(), fim = DateTimePicker_Final->date();
    try {
        const data::DataPacket linhas =
            m_fonte->abre(QStringLiteral("FreteFilial"), {{QStringLiteral("Inicio"), inicio}, {QStringLiteral("Fim"), fim}},
                          QStringLiteral("Aguarde! Pesquisando Conhecimento"))
                .data();
        if (linhas.rows.isEmpty()) {
            semResultado(QString::fromUtf8("Sem Movimento neste período"));
            return;
        }
        // The step count equals the number of rows, and the grouping loop calls passo once for
        // each; the first pass over the rows does not move the bar.
        const auto passo = shell::passosDoProgresso(ProgressBar1, int(linhas.rows.size()));
        print::TextJob job(folhaDoFretePorFilial());
        job.open();
        if (!job.setup()) {
            job.abandon();
            return;
        }
        imprimeFretePorFilial(job, linhas, shell::Config().RazaoSocial, inicio, fim, [this] { return dataHoraDoServidor(m_broker); }, passo);
        job.close();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

} // namespace cv::reports
