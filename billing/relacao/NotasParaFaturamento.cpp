/*
 * Turns a search criterion into a printed invoice list with one subtotal for each grouped bill.
 * Imprimir joins SQL fragments according to the selected search mode, fetches the rows, sizes the
 * print job through folhaDasNotas and hands everything to imprimeNotas. That function knows
 * nothing of the screen: the invoice count and the progress step reach it as callbacks. It detects
 * group changes by comparing neighbouring rows, so the query must deliver the rows of a bill
 * together. The combo index ties the screen together, since MostraPainel and Imprimir both read it
 * with the same meaning.
 */
#include "billing/relacao/NotasParaFaturamento.h"
#include "platform/ui/DateEdit.h"

#include "billing/relacao/ConsultasDaRelacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/MolduraDosRelatorios.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billing::relacao {

using registers::t;

// The width follows from the control column: its heading "FI-CONTROLE-ANT" has 15 characters and
// starts at column 231, so it ends at 245. Without it the body ends at column 229. A change to
// either figure must go with the columns used in imprimeNotas.
print::TextSettings folhaDasNotas(bool conferencia)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S20cpp, 66, conferencia ? 245 : 230,
                                                   QString::fromUtf8("RELAÇÃO DE NOTAS PARA FATURAMENTO"));
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.useSpooler = true;
    return s;
}

// Walks the rows once, holding the totals of the current group and the next free line L. Rows must
// arrive grouped by Conhecimento and, within it, by ControleAntigo, because both breaks come from
// comparing a row with its neighbour. The caller opens and closes the job; nothing is printed for
// an empty packet.
void imprimeNotas(print::TextJob &job, const data::DataPacket &linhas, bool conferencia, const QString &razaoSocial,
                  const QDate &impressoEm, const std::function<int(const QString &, const QString &)> &notasDoGrupo,
                  const std::function<void()> &passo)
{
    // Fields are found by name on each access, so the column order of the query does not matter,
    // but its column names do.
    const auto i = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    const auto texto = [&](const data::Row &r, const char *n) { return r.value(i(n)).toString(); };
    const auto numero = [&](const data::Row &r, const char *n) { return r.value(i(n)).toDouble(); };
    const QString hifens(229, u'-');
    int pagina = 0, L = 10;
    // Starts a page and prints the client block from the row passed in, which must therefore be
    // the first row of the new page. It leaves L at 10, the first line below the heading.
    const auto cabecalho = [&](const data::Row &r) {
        // The job already stands on its first page, so a page feed is needed only from the second
        // heading on; otherwise the report would begin with a blank sheet.
        if (pagina > 0)
            job.newPage();
        ++pagina;
        const QString titulo = QStringLiteral("RELACAO DE NOTAS PARA FATURAMENTO");
        job.print(1, 1, razaoSocial.trimmed());
        // Centres the title around column 120: its 33 characters give 33 / 2 = 16, so it starts at
        // column 104.
        job.print(1, 120 - int(titulo.size()) / 2, titulo);
        job.printRight(1, 229, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.print(3, 1, QStringLiteral("CLIENTE :") + texto(r, "RazaoSocial").trimmed());
        job.print(4, 1, QStringLiteral("ENDERECO:") + texto(r, "TipoDeEndereco").trimmed() + u' ' + texto(r, "Endereco").trimmed() +
                            QStringLiteral(", ") + texto(r, "Numero"));
        job.print(4, 120, text::dateToStr(r.value(i("DataDeCadastro")).toDateTime().date()));
        job.print(5, 1, QStringLiteral("CIDADE  :") + texto(r, "Bairro") + QStringLiteral(" - ") + texto(r, "Cidade").trimmed() +
                            QStringLiteral(" - ") + texto(r, "Uf"));
        job.print(6, 1, QStringLiteral("CNPJ    :") + texto(r, "CnpjResponsavelPeloFrete"));
        job.printRight(6, 229, QStringLiteral("Impresso em ") + text::dateToStr(impressoEm), print::RightEdge::EndsAt);
        job.print(7, 1, hifens);
        // The detail columns are fixed numbers that must line up with this text. LOCAL DE ENTREGA
        // begins at column 35 and UF at 56, the same columns the loop uses for CidadeDestino and
        // UfDestino.
        job.print(8, 1, QStringLiteral("DESTINATARIO                      LOCAL DE ENTREGA     UF SERVICO         N.FISCAL   QTDE    PESO   "
                                       "VL.N.FISCAL   F.PESO    F.VALOR     CAT   ITR    DESPACHO    GRIS     PEDAGIO     OUTROS         "
                                       "ISS                  FRETE TOTAL"));
        if (conferencia)
            job.print(8, 231, QStringLiteral("FI-CONTROLE-ANT"));
        job.print(9, 1, hifens);
        L = 10;
    };
    // Prints a freight part only when it is above zero, so a part that was not charged leaves its
    // column blank instead of showing 0,00.
    const auto valor = [&](int linha, int coluna, const char *mascara, double v) {
        if (v > 0)
            job.printNumber(linha, coluna, QLatin1String(mascara), v);
    };
    double volumes = 0, peso = 0, valorDasNotas = 0, frete = 0;
    // Closes a group with a rule on line L and the totals on L + 1. It needs the last row of the
    // group for the key and bill number, and must run before the totals are cleared.
    const auto subTotal = [&](const data::Row &r) {
        job.print(L, 1, hifens);
        job.print(L + 1, 1, QStringLiteral("Sub-Total :      Total N.Fiscais "));
        // The invoice count is asked for by the key of the grouped bill and is not the number of
        // rows printed. Without a callback it prints as 0.
        const int notas = notasDoGrupo ? notasDoGrupo(texto(r, "FilialLancamento"), texto(r, "Controle")) : 0;
        job.printNumber(L + 1, 35, QStringLiteral("#####"), notas);
        job.printNumber(L + 1, 85, QStringLiteral("#####"), volumes);
        job.printNumber(L + 1, 93, QStringLiteral("#####"), peso);
        job.printNumber(L + 1, 102, QStringLiteral("###,##0.00"), valorDasNotas);
        job.printNumber(L + 1, 221, QStringLiteral("##,##0.00"), frete);
        job.print(L + 1, 140, QStringLiteral("CONHECIMENTO ") + texto(r, "Conhecimento").trimmed());
        L = L + 1;
    };
    // The group key below is read from the first row, so an empty packet has to leave here.
    if (linhas.rows.isEmpty())
        return;
    QString anterior;
    // Forces the freight columns on the very first row. Without the flag, a first ControleAntigo
    // that is empty would equal the initial value of anterior and its freight would be neither
    // printed nor added.
    bool primeiroAntigo = true;
    // A page break is only noted here and carried out at the top of the next pass, so that the
    // heading takes its client from the row that opens the page, not from the one that closed the
    // last.
    bool novaPagina = true;
    QString grupo = texto(linhas.rows.first(), "Conhecimento").trimmed();
    for (qsizetype n = 0; n < linhas.rows.size(); ++n) {
        const data::Row &r = linhas.rows[n];
        if (novaPagina) {
            cabecalho(r);
            novaPagina = false;
        }
        const QString antigo = texto(r, "ControleAntigo");
        // A former bill with several invoices comes as several rows repeating the same freight.
        // Its destination and freight are printed on the first of them alone, and a page break
        // inside the bill does not print them again.
        if (primeiroAntigo || antigo != anterior) {
            primeiroAntigo = false;
            anterior = antigo;
            // The cuts keep neighbours apart: 30 characters end at column 30 before the city at
            // 35, 20 end at 54 before the state at 56, and 15 end at 73 before the invoice number
            // at 75.
            job.print(L, 1, texto(r, "RazaoSocialDestino").left(30));
            job.print(L, 35, texto(r, "CidadeDestino").left(20));
            job.print(L, 56, texto(r, "UfDestino"));
            job.print(L, 59, texto(r, "DescricaoServico").left(15));
            valor(L, 112, "##,##0.00", numero(r, "FretePeso"));
            valor(L, 123, "##,##0.00", numero(r, "FreteValor"));
            valor(L, 131, "#,##0.00", numero(r, "FreteCat"));
            valor(L, 149, "##,##0.00", numero(r, "FreteDespacho"));
            valor(L, 157, "##,##0.00", numero(r, "FreteGris"));
            valor(L, 169, "##,##0.00", numero(r, "FretePedagio"));
            // Two amounts share the OUTROS column, so it stays blank only when their sum is not
            // above zero.
            valor(L, 180, "##,##0.00", numero(r, "FreteOutros") + numero(r, "FreteTaxas"));
            valor(L, 192, "##,##0.00", numero(r, "FreteIcmsIss"));
            valor(L, 221, "##,##0.00", numero(r, "FreteTotal"));
            if (conferencia)
                job.print(L, 231, texto(r, "FilialLancamentoAntigo") + u'-' + antigo);
            // Added once for each former bill, not for each row: a bill with freight 50 and three
            // invoices adds 50, where summing in the row part below would give 150.
            frete += numero(r, "FreteTotal");
        }
        job.print(L, 75, texto(r, "NotaFiscal"));
        job.printNumber(L, 85, QStringLiteral("#####"), numero(r, "Volumes"));
        job.printNumber(L, 93, QStringLiteral("#####"), numero(r, "Peso"));
        job.printNumber(L, 102, QStringLiteral("###,##0.00"), numero(r, "ValorDaNota"));
        // Volumes, weight and value belong to the single invoice, so unlike the freight they are
        // summed on each row.
        volumes += numero(r, "Volumes");
        peso += numero(r, "Peso");
        valorDasNotas += numero(r, "ValorDaNota");
        ++L;
        if (passo)
            passo();
        // The last row has no successor to compare with, so it closes its group here, before
        // rows[n + 1] is read.
        if (n + 1 == linhas.rows.size()) {
            subTotal(r);
            break;
        }
        // Both sides are trimmed, so padding in the column cannot split a bill into two groups.
        const QString proximo = texto(linhas.rows[n + 1], "Conhecimento").trimmed();
        if (proximo != grupo) {
            subTotal(r);
            grupo = proximo;
            // Cleared only after subTotal has printed them; the next bill then starts from zero on
            // a page of its own.
            volumes = peso = valorDasNotas = frete = 0;
            novaPagina = true;
        } else if (L > 60) {
            novaPagina = true;
        }
    }
}

// Null brokers fall back to the shell's shared connections, which lets a caller supply its own.
// The widgets are built before the signals are connected, and MostraPainel runs last because it
// needs all three panels.
TForm_NotasParaFaturamento::TForm_NotasParaFaturamento(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                       QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_NotasParaFaturamento"), t("Relação de Notas para Faturamento"), parent,
                             {QStringLiteral("Ajuda")}),
      m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    BitBtn_Imprimir->setToolTip(t("Imprimir Relatório"));
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    // Created without SQL, since Imprimir composes the statement for each run. ClientDataSet_Geral
    // keeps one fixed statement and only has its parameters changed.
    ClientDataSet_Relatoio = registers::novoDataSet(this, "ClientDataSet_Relatoio", m_operacional, geral);
    ClientDataSet_Geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_operacional, geral, QString::fromUtf8(NotasDoConhecimento));

    QFormLayout *forma = criterios();
    ComboBox_PesquisarPor = new QComboBox(this);
    ComboBox_PesquisarPor->setObjectName(QStringLiteral("ComboBox_PesquisarPor"));
    // The order is a contract: these positions index the panel array in MostraPainel and the cases
    // of the switch in Imprimir.
    ComboBox_PesquisarPor->addItems({t("Período"), t("Número de Conhecimento"), t("Cliente+Período")});
    ComboBox_Serie = new QComboBox(this);
    ComboBox_Serie->setObjectName(QStringLiteral("ComboBox_Serie"));
    ComboBox_Serie->addItems({QStringLiteral("UNI"), QStringLiteral("NFST"), QString()});
    CheckBox_Conferencia = new QCheckBox(t("Rel. Somente para Conferência"), this);
    CheckBox_Conferencia->setObjectName(QStringLiteral("CheckBox_Conferencia"));
    CheckBox_Conferencia->setChecked(true);
    forma->addRow(QStringLiteral("Pesquisar por"), ComboBox_PesquisarPor);
    forma->addRow(QStringLiteral("Serie"), ComboBox_Serie);
    forma->addRow(QString(), CheckBox_Conferencia);

    const auto data = [&](QWidget *pai, const char *nome) {
        auto *d = new cv::ui::DateEdit(QDate::currentDate(), pai);
        d->setObjectName(QLatin1String(nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    const auto painel = [&](const char *nome) {
        auto *p = new QWidget(this);
        p->setObjectName(QLatin1String(nome));
        forma->addRow(p);
        return p;
    };
    Panel_Periodo = painel("Panel_Periodo");
    auto *fp = new QFormLayout(Panel_Periodo);
    DateEdit_Inicial = data(Panel_Periodo, "DateEdit_Inicial");
    DateEdit_Final = data(Panel_Periodo, "DateEdit_Final");
    fp->addRow(t("Período de"), DateEdit_Inicial);
    fp->addRow(t("Até"), DateEdit_Final);
    Panel_Conhecimento = painel("Panel_Conhecimento");
    auto *fc = new QFormLayout(Panel_Conhecimento);
    Edit_CtrcInicio = new QLineEdit(Panel_Conhecimento);
    Edit_CtrcInicio->setObjectName(QStringLiteral("Edit_CtrcInicio"));
    Edit_CtrcFim = new QLineEdit(Panel_Conhecimento);
    Edit_CtrcFim->setObjectName(QStringLiteral("Edit_CtrcFim"));
    fc->addRow(QStringLiteral("Conhecimento de"), Edit_CtrcInicio);
    fc->addRow(t("Até"), Edit_CtrcFim);
    Panel_Cliente = painel("Panel_Cliente");
    auto *fl = new QFormLayout(Panel_Cliente);
    MaskEdit_Cnpj = new ui::MaskEdit(Panel_Cliente);
    MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
    MaskEdit_Cnpj->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    DateEdit_ClientePeriodoInicio = data(Panel_Cliente, "DateEdit_ClientePeriodoInicio");
    DateEdit_ClientePeriodoFim = data(Panel_Cliente, "DateEdit_ClientePeriodoFim");
    fl->addRow(QStringLiteral("Cliente"), MaskEdit_Cnpj);
    fl->addRow(t("Período de"), DateEdit_ClientePeriodoInicio);
    fl->addRow(t("Até"), DateEdit_ClientePeriodoFim);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    forma->addRow(ProgressBar1);

    // Connected only now because filling an empty combo moves its index from -1 to 0 and emits
    // this signal, which would have reached MostraPainel before the panels existed.
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, &TForm_NotasParaFaturamento::MostraPainel);
    connect(ComboBox_Serie, &QComboBox::currentIndexChanged, this, &TForm_NotasParaFaturamento::MostraPainel);
    // Leaving the start date copies it to the end date, so a one-day search needs one entry. The
    // end must be typed afterwards: going back through the start field overwrites it.
    connect(DateEdit_Inicial, &QDateEdit::editingFinished, this, [this] { DateEdit_Final->setDate(DateEdit_Inicial->date()); });
    connect(DateEdit_ClientePeriodoInicio, &QDateEdit::editingFinished, this,
            [this] { DateEdit_ClientePeriodoFim->setDate(DateEdit_ClientePeriodoInicio->date()); });
    // Rejected text leaves the end field and the focus alone; an accepted number is copied as the
    // end of the range, ready to be changed.
    connect(Edit_CtrcInicio, &QLineEdit::editingFinished, this, [this] {
        if (!completaNumero(Edit_CtrcInicio))
            return;
        Edit_CtrcFim->setText(Edit_CtrcInicio->text());
        Edit_CtrcFim->setFocus();
    });
    connect(Edit_CtrcFim, &QLineEdit::editingFinished, this, [this] { completaNumero(Edit_CtrcFim); });
    resize(560, 340);
    MostraPainel();
}

// Accepts empty text or a whole number that fits in 64 bits, and writes the result of
// IncrementaComZeros back into the field. Other text stays as typed, with a message, and the
// result is false so that the caller can stop.
bool TForm_NotasParaFaturamento::completaNumero(QLineEdit *e)
{
    bool ok = false;
    e->text().trimmed().toLongLong(&ok);
    if (!ok && !e->text().trimmed().isEmpty()) {
        ui::showMessage(t("Digite apenas Número para este Item!"));
        return false;
    }
    e->setText(shell::IncrementaComZeros(e->text().trimmed(), 0, 8));
    return true;
}

void TForm_NotasParaFaturamento::MostraPainel()
{
    QWidget *paineis[] = {Panel_Periodo, Panel_Conhecimento, Panel_Cliente};
    for (QWidget *p : paineis)
        p->setVisible(false);
    // A combo without a selection reports -1, which is raised to 0 so that the array is never read
    // before its start; the period panel is then shown.
    QWidget *p = paineis[std::max(0, ComboBox_PesquisarPor->currentIndex())];
    p->setVisible(true);
    QWidget *primeiro = p == Panel_Periodo ? static_cast<QWidget *>(DateEdit_Inicial)
                        : p == Panel_Conhecimento ? static_cast<QWidget *>(Edit_CtrcInicio) : MaskEdit_Cnpj;
    primeiro->setFocus();
}

// Runs the whole report: query, print setup, server date, printing. It can stop after a failed
// query, an empty result or a refused setup, and in none of these cases is anything sent through
// imprimeNotas.
void TForm_NotasParaFaturamento::Imprimir()
{
    // Date bounds are sent as midnight of the day, so the time of entry has no influence.
    const auto dia = [](const QDate &d) { return QVariant(QDateTime(d, QTime(0, 0))); };
    QString sql = QString::fromUtf8(NotasDosAgrupados);
    // P0 to P2 serve all three searches. The chosen criterion adds its own from P3 on, so the
    // names here must match those in the fragment appended with them.
    QList<data::Param> params{{QStringLiteral("P0"), shell::Config().Filial.trimmed()}, {QStringLiteral("P1"), QStringLiteral("99")},
                              {QStringLiteral("P2"), ComboBox_Serie->currentText().trimmed()}};
    switch (ComboBox_PesquisarPor->currentIndex()) {
    case 1:
        sql += QLatin1String(NotasPorNumero);
        params << data::Param{QStringLiteral("P3"), Edit_CtrcInicio->text()} << data::Param{QStringLiteral("P4"), Edit_CtrcFim->text()};
        break;
    case 2:
        sql += QLatin1String(NotasPorCliente);
        params << data::Param{QStringLiteral("P3"), MaskEdit_Cnpj->text()}
               << data::Param{QStringLiteral("P4"), dia(DateEdit_ClientePeriodoInicio->date()), data::FieldType::DateTime}
               << data::Param{QStringLiteral("P5"), dia(DateEdit_ClientePeriodoFim->date().addDays(1)), data::FieldType::DateTime};
        break;
    default:
        sql += QLatin1String(NotasPorPeriodo);
        params << data::Param{QStringLiteral("P3"), dia(DateEdit_Inicial->date()), data::FieldType::DateTime}
               << data::Param{QStringLiteral("P4"), dia(DateEdit_Final->date().addDays(1)), data::FieldType::DateTime};
    }
    // Appended after the criterion. imprimeNotas relies on the resulting row order to find its
    // groups.
    sql += QLatin1String(NotasOrdem);
    if (!abre(ClientDataSet_Relatoio, sql, params, QStringLiteral("Aguarde... Pesquisando Notas Fiscais")))
        return;
    const data::DataPacket linhas = ClientDataSet_Relatoio->data();
    const auto passo = shell::passosDoProgresso(ProgressBar1, int(linhas.rows.size()));
    if (linhas.rows.isEmpty()) {
        semResultado(t("Sem Movimento neste Período"));
        return;
    }
    const bool conferencia = CheckBox_Conferencia->isChecked();
    print::TextJob job(folhaDasNotas(conferencia));
    job.open();
    // When the setup is not confirmed the opened job is abandoned instead of closed, and the
    // server is not asked for the date.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    // The printed date comes from the server, not from the workstation clock. If the call fails
    // the message is shown and the report goes on with an invalid date, as the date is used in the
    // heading alone.
    QDate hoje;
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime().date();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Called by imprimeNotas once for each grouped bill. The data set is closed before the new key
    // is set, so that opening it runs the query again; no row counts as 0. It is a separate data
    // set from the one that delivered the printed rows.
    const auto notas = [this](const QString &filial, const QString &controle) {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setParam(QStringLiteral("P0"), filial);
        ClientDataSet_Geral->setParam(QStringLiteral("P1"), controle);
        ClientDataSet_Geral->open();
        return ClientDataSet_Geral->isEmpty() ? 0 : ClientDataSet_Geral->field(0)->asInteger();
    };
    imprimeNotas(job, linhas, conferencia, shell::Config().RazaoSocial, hoje, notas, passo);
    job.close();
}

} // namespace cv::billing::relacao
