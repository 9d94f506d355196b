/*
 * Lists the bills issued in a period, or in a range of numbers, grouped by day with totals, on 133
 * columns. Imprimir turns the screen's fields into a struct for the layout and a map of options
 * for the server, then reads the branch heading and the bills. imprimeConhecimentosEmitidos does
 * not walk the rows itself: it hands imprimePorDia a set of functions for the heading, the day's
 * title, a bill and the sums. The choice of filter, by index, runs through the whole screen,
 * deciding which fields show, which limits are sent and which text the heading prints.
 */
#include "reports/conhecimentos/ConhecimentosEmitidos.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/Pagina.h"
#include "reports/DiasDosConhecimentos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Privilegio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStackedWidget>

namespace cv::reports {

namespace {


// A negative index, for a column absent from the packet, gives empty text, so the layout can go on
// without it.
QString texto(const data::Row &r, int i) { return i < 0 ? QString() : r.value(i).toString(); }
// The numeric twin of texto: an absent column counts as zero.
double numero(const data::Row &r, int i) { return i < 0 ? 0.0 : r.value(i).toDouble(); }

} // namespace

// Reads the branch's data from the first row and ignores any others. An empty packet gives a
// struct with blank fields, which the printing overload accepts.
CabecalhoDaFilial cabecalhoDaFilial(const data::DataPacket &p)
{
    CabecalhoDaFilial c;
    if (p.rows.isEmpty())
        return c;
    const data::Row &r = p.rows.first();
    const auto t = [&](const char *n) { return texto(r, p.indexOf(QLatin1String(n))).trimmed(); };
    c.razaoSocial = t("RazaoSocial");
    c.tipoDeEndereco = t("TipoDeEndereco");
    c.endereco = t("Endereco");
    c.numero = t("Numero");
    c.bairro = t("Bairro");
    c.cidade = t("Cidade");
    c.uf = t("Uf");
    c.cep = t("Cep");
    c.cnpj = t("Cnpj");
    c.inscricao = t("Inscricao");
    return c;
}

// The width of 133 is repeated in the ruler, the page number's edge and the centre column 67 of
// the layout.
print::TextSettings folhaDosEmitidos() { return folhaGerencial(print::Pitch::S17cpp, 133, QString::fromUtf8("Relatório de Conhecimentos Emitidos"), print::PrinterModel::Grafico); }

void cabecalhoDaFilial(print::TextJob &job, const CabecalhoDaFilial &cab)
{
    job.print(3, 1, cab.razaoSocial);
    job.print(4, 1, cab.tipoDeEndereco + u' ' + cab.endereco + QStringLiteral(", ") + cab.numero);
    job.print(5, 1, cab.bairro + QStringLiteral(" - ") + cab.cidade + QStringLiteral(" - ") + cab.uf + QStringLiteral(" - ") + cab.cep);
    job.print(6, 1, cab.cnpj + QStringLiteral(" - ") + cab.inscricao);
}

// Prepares the functions that imprimePorDia calls. They capture this call's locals by reference,
// among them the page count and the column positions, so f must not outlive the call.
void imprimeConhecimentosEmitidos(print::TextJob &job, const data::DataPacket &linhas, const CabecalhoDaFilial &cab,
                                  const EscolhasDosEmitidos &e, const std::function<QDateTime()> &dataHora,
                                  const std::function<void()> &passo)
{
    const auto i = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    const int iRemetente = i("Remetente"), iDestinatario = i("Destinatario"), iNumero = i("Conhecimento"), iVolumes = i("Volumes"),
              iPeso = i("Peso"), iCubado = i("PesoCubado"), iValor = i("ValorDaNota"), iFrete = i("FreteTotal"), iCifFob = i("CifFob"),
              iFatura = i("Fatura"), iSituacao = i("SituacaoDaImpressaoDoCtrc");
    // Used in the page heading and as the day's title when the filter is by number.
    const QString faixa = QStringLiteral("CONHECIMENTOS DO NUMERO ") + e.ctrc1.trimmed() + QStringLiteral(" ATE O NUMERO ") + e.ctrc2.trimmed();
    const QString regua(133, u'-');
    int pagina = 0;
    FormaDosDias f;
    f.sintetico = e.sintetico;
    // Counts the pages and asks for a new one from the second on; the first uses the page the job
    // opened with. The time is asked for anew on each page.
    f.cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, text::dateTimeToStr(dataHora()));
        // Column 67 is the middle of 133, with 66 columns on either side.
        centraNaColuna(job, 1, 67, QStringLiteral("RELATORIO DE CONHECIMENTOS EMITIDOS"));
        job.printRight(1, 133, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        cabecalhoDaFilial(job, cab);
        // Shows the limits that were really applied: the numbers for a range, the dates otherwise.
        centraNaColuna(job, 7, 67, e.porFaixa ? faixa
                                            : QStringLiteral("PERIODO DE: ") + text::dateToStr(e.inicio) + QStringLiteral(" A ") +
                                                  text::dateToStr(e.fim));
        job.print(8, 1, regua);
        job.print(9, 1, QStringLiteral("   REMETENTE             DESTINATARIO       CTRC/CONTROLE VOLUMES    PESO  PESO CUB  VLR DA NOTA"
                                       "         CIF         FOB       FATURA"));
        job.print(10, 1, regua);
    };
    // By range the title repeats the numbers whatever the day; by period it names the day it
    // receives.
    f.tituloDoDia = [&](const QDate &dia) { return e.porFaixa ? faixa : QStringLiteral("CONHECIMENTOS EMITIDOS EM: ") + text::dateToStr(dia); };
    // The line number comes from imprimePorDia, which keeps the position on the page; this
    // function fills in the columns of that line.
    f.linhaDoConhecimento = [&](int linha, const data::Row &r) {
        const QString cifFob = texto(r, iCifFob).trimmed();
        // Names are cut to 18 characters: the sender ends at column 20 and the recipient, from 26,
        // at 43, before the number at 46.
        job.print(linha, 3, texto(r, iRemetente).left(18));
        job.print(linha, 26, texto(r, iDestinatario).left(18));
        job.print(linha, 46, texto(r, iNumero).trimmed());
        job.printNumber(linha, 60, QStringLiteral("######"), numero(r, iVolumes));
        job.printNumber(linha, 67, QStringLiteral("#######"), numero(r, iPeso));
        job.printNumber(linha, 77, QStringLiteral("#######"), numero(r, iCubado));
        job.printNumber(linha, 87, QStringLiteral("###,##0.00"), numero(r, iValor));
        // The freight goes under CIF or under FOB according to the bill, and the other column
        // stays blank. A bill with any other value shows no freight on its line.
        if (cifFob == QLatin1String("CIF"))
            job.printNumber(linha, 100, QStringLiteral("##,##0.00"), numero(r, iFrete));
        if (cifFob == QLatin1String("FOB"))
            job.printNumber(linha, 112, QStringLiteral("##,##0.00"), numero(r, iFrete));
        // The word is cut to eight letters because columns 126 to 133 are the last of the sheet.
        // On a cancelled bill it takes the place of the invoice number.
        job.print(linha, 126, texto(r, iSituacao).trimmed() == QLatin1String("CANCELADO") ? QStringLiteral("CANCELAD")
                                                                                          : texto(r, iFatura).trimmed());
    };
    // The sums use wider masks than the bills and start further left by the difference, so the
    // digits line up: the note's value starts at 87 with ten characters on a bill and at 85 with
    // twelve here, both ending at 96. The grand total, from 122, ends at 133.
    f.valores = [&](int linha, const SomasDosConhecimentos &s) {
        job.printNumber(linha, 47, QStringLiteral("#######"), s.conhecimentos);
        job.printNumber(linha, 59, QStringLiteral("#######"), s.volumes);
        job.printNumber(linha, 67, QStringLiteral("#######"), s.peso);
        job.printNumber(linha, 77, QStringLiteral("#######"), s.pesoTaxado);
        job.printNumber(linha, 85, QStringLiteral("#,###,##0.00"), s.valorDaNota);
        job.printNumber(linha, 99, QStringLiteral("###,##0.00"), s.cif);
        job.printNumber(linha, 111, QStringLiteral("###,##0.00"), s.fob);
        job.printNumber(linha, 122, QStringLiteral("#,###,##0.00"), s.total);
    };
    imprimePorDia(job, linhas, f, passo);
}

// A null operacional falls back to the application's licence broker. The widgets are built first
// and the server's lists loaded after, so a failed call leaves a complete screen with shorter
// lists.
TForm_RelatorioConhecimentosEmitidos::TForm_RelatorioConhecimentosEmitidos(remote::ConnectionBroker *operacional, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelatorioConhecimentosEmitidos"), QStringLiteral("Relatorio de Conhecimentos Emitidos"),
                             parent, {QStringLiteral("Ajuda")}),
      m_broker(operacional ? operacional : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Conhecimento"))
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_Filtro = new QComboBox(this);
    ComboBox_Filtro->setObjectName(QStringLiteral("ComboBox_Filtro"));
    // The order matters, since index 1 is taken as the range of numbers in ComboBox_FiltroChange
    // and Imprimir. The text matters too, as it is sent to the server as Filtro.
    ComboBox_Filtro->addItems({QString::fromUtf8("Período"), QStringLiteral("Faixa de Conheimento")});
    DateEdit_Inicial = novaData("DateEdit_Inicial");
    DateEdit_Final = novaData("DateEdit_Final");
    Edit_CTRC1 = new QLineEdit(this);
    Edit_CTRC1->setObjectName(QStringLiteral("Edit_CTRC1"));
    Edit_CTRC2 = new QLineEdit(this);
    Edit_CTRC2->setObjectName(QStringLiteral("Edit_CTRC2"));
    auto *datas = linhaDoPeriodo(this, DateEdit_Inicial, DateEdit_Final);
    auto *numeros = linhaDoPeriodo(this, Edit_CTRC1, Edit_CTRC2);
    // the number fields take the place of the dates
    m_faixa = new QStackedWidget(this);
    // The pages follow the filter's indexes: 0 for the dates, 1 for the numbers.
    m_faixa->addWidget(datas);
    m_faixa->addWidget(numeros);
    CheckListBox_Serie = new QListWidget(this);
    CheckListBox_Serie->setObjectName(QStringLiteral("CheckListBox_Serie"));
    CheckListBox_Serie->setMaximumHeight(90);
    CheckBox_Sintetico = new QCheckBox(QString::fromUtf8("Sintético"), this);
    CheckBox_Sintetico->setObjectName(QStringLiteral("CheckBox_Sintetico"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    criterios()->addRow(QStringLiteral("Filtro"), ComboBox_Filtro);
    criterios()->addRow(QString(), m_faixa);
    criterios()->addRow(QString::fromUtf8("Série"), CheckListBox_Serie);
    criterios()->addRow(QString::fromUtf8("Relatório"), CheckBox_Sintetico);
    raiz()->addWidget(ProgressBar1);
    // Lets eventFilter see when the focus leaves either number field, without a subclass of
    // QLineEdit.
    for (QLineEdit *campo : {Edit_CTRC1, Edit_CTRC2})
        campo->installEventFilter(this);
    connect(ComboBox_Filtro, &QComboBox::currentIndexChanged, this, [this] { ComboBox_FiltroChange(); });
    try {
        preencheFiliais(ComboBox_Filial, m_broker, true);
        const data::DataPacket series = leRelatorioAuxiliar(m_broker, QStringLiteral("SeriesDoConhecimento"));
        // The items are given a check state explicitly, because Qt draws no box on an item without
        // one. They start unticked, and Imprimir refuses to run until one is ticked.
        for (const data::Row &r : series.rows) {
            auto *item = new QListWidgetItem(r.value(0).toString().trimmed(), CheckListBox_Serie);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // The signal does not fire for the index the combo already has, so the first state is set by
    // hand.
    ComboBox_FiltroChange();
}

TForm_RelatorioConhecimentosEmitidos::~TForm_RelatorioConhecimentosEmitidos() = default;

// Swaps the dates for the numbers, or back, and moves the focus to the first field of the pair now
// showing.
void TForm_RelatorioConhecimentosEmitidos::ComboBox_FiltroChange()
{
    const bool faixa = ComboBox_Filtro->currentIndex() == 1;
    m_faixa->setCurrentIndex(faixa ? 1 : 0);
    (faixa ? static_cast<QWidget *>(Edit_CTRC1) : DateEdit_Inicial)->setFocus();
}

// Rewrites the field through IncrementaComZeros and returns true. An exception from it is taken to
// mean that the text is not a number: the message is shown, the focus returns to the field and the
// result is false.
bool TForm_RelatorioConhecimentosEmitidos::numeroDeixado(QLineEdit *campo)
{
    try {
        campo->setText(shell::IncrementaComZeros(campo->text().trimmed(), 0, 8));
        return true;
    } catch (const std::exception &) {
        ui::showMessage(QString::fromUtf8("Escolha apenas números para este campo!"));
        // the focus goes back without the other number field's exit judging it again
        m_devolvendoOFoco = true;
        campo->setFocus();
        // The flag covers just the setFocus call, whose focus events arrive before it returns.
        // Left set, it would stop eventFilter from checking any later exit.
        m_devolvendoOFoco = false;
        return false;
    }
}

// Acts on the exit but does not consume it: the result of numeroDeixado is ignored and the event
// goes on to the base class, so the field still handles its own loss of focus.
bool TForm_RelatorioConhecimentosEmitidos::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut && !m_devolvendoOFoco && (o == Edit_CTRC1 || o == Edit_CTRC2))
        numeroDeixado(static_cast<QLineEdit *>(o));
    return shell::TelaDeRelatorio::eventFilter(o, e);
}

void TForm_RelatorioConhecimentosEmitidos::Imprimir()
{
    QStringList series;
    // What is sent is the part of the item before the first hyphen, so an item UNI-1 would go as
    // UNI; an item without a hyphen goes whole.
    for (int i = 0; i < CheckListBox_Serie->count(); ++i)
        if (CheckListBox_Serie->item(i)->checkState() == Qt::Checked)
            series << CheckListBox_Serie->item(i)->text().section(u'-', 0, 0).trimmed();
    // Checked before any call to the server, so this refusal costs no query.
    if (series.isEmpty()) {
        ui::showMessage(QString::fromUtf8("É necessário escolher pelo menos uma serie"));
        return;
    }
    EscolhasDosEmitidos e;
    e.porFaixa = ComboBox_Filtro->currentIndex() == 1;
    e.inicio = DateEdit_Inicial->date();
    e.fim = DateEdit_Final->date();
    e.ctrc1 = Edit_CTRC1->text();
    e.ctrc2 = Edit_CTRC2->text();
    e.sintetico = CheckBox_Sintetico->isChecked();
    // The branch code is the first two characters of the item, and it selects both the heading and
    // the bills.
    const QString filial = ComboBox_Filial->currentText().left(2);
    QVariantMap opcoes{{QStringLiteral("Filial"), filial},
                       {QStringLiteral("Filtro"), ComboBox_Filtro->currentText()},
                       {QStringLiteral("Series"), series}};
    // One pair of limits is sent, the one that belongs to the filter; the values of the hidden
    // fields stay out of the options.
    if (e.porFaixa) {
        opcoes.insert(QStringLiteral("CTRC1"), e.ctrc1.trimmed());
        opcoes.insert(QStringLiteral("CTRC2"), e.ctrc2.trimmed());
    } else {
        opcoes.insert(QStringLiteral("Inicio"), e.inicio);
        opcoes.insert(QStringLiteral("Fim"), e.fim);
    }
    try {
        // The heading comes from a statement of its own, read before the bills, so a failure here
        // ends the printing before the longer query starts.
        const CabecalhoDaFilial cab =
            cabecalhoDaFilial(leRelatorioAuxiliar(m_broker, QStringLiteral("CabecalhoDaFilial"), {{QStringLiteral("Filial"), filial}}));
        const data::DataPacket linhas =
            m_fonte->abre(QStringLiteral("ConhecimentosEmitidos"), opcoes, QStringLiteral("Aguarde! Pesquisando Conhecimentos")).data();
        const auto passo = shell::passosDoProgresso(ProgressBar1, int(linhas.rows.size()));
        // No job is created for an empty result; the user gets the message instead.
        if (linhas.rows.isEmpty()) {
            semResultado(QString::fromUtf8("Sem Movimento neste Período"));
            return;
        }
        print::TextJob job(folhaDosEmitidos());
        job.open();
        // A false return from setup leads to abandon and not close, with no page laid out.
        if (!job.setup()) {
            job.abandon();
            return;
        }
        // The layout receives the server's clock as a function and calls it at each page heading,
        // inside this try, so a RemoteError from it is also shown as a message.
        imprimeConhecimentosEmitidos(job, linhas, cab, e, [this] { return dataHoraDoServidor(m_broker); }, passo);
        job.close();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

} // namespace cv::reports
