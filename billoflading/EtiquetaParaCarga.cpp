/*
 * Searches bills with their invoices and prints cargo labels for them, one print job per volume.
 * Pesquisar opens ClientDataSet_Etiqueta with a statement from SqlDaEtiquetaDeCarga, and the grid
 * shows and edits that same set, so its cursor and its typed volumes are the state shared by
 * searching, editing and printing. Imprimir needs a list that is open and not empty; it starts at
 * the cursor, turns the row into an EtiquetaDeCarga through etiquetaDaLinha and calls
 * ImprimeEtiquetaDeCarga once per volume. The label's text is built in LinhasDaEtiquetaDeCarga,
 * which needs no window.
 */
#include "billoflading/EtiquetaParaCarga.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/OperacoesCtrcVantorel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

// Cliente is joined twice, as CLI for the sender and as DES for the recipient; the alias
// Destinatario keeps the two company names apart, and Cidade and Uf are the recipient's. The left
// joins keep a bill in the result when its invoice or client row is absent, and a bill with three
// invoices gives three rows, each with its own Volumes. The text ends in a blank and has no
// condition, so a where clause can be appended.
constexpr const char *SqlCargaBase =
    "Select C.FilialLancamento,C.Conhecimento,C.DataDeCadastro,C.CnpjRemetente, CLI.RazaoSocial,C.CnpjDestinatario, "
    "DES.RazaoSocial Destinatario, CNF.NotaFiscal,CNF.SerieDaNota,CNF.Servico, CNF.Volumes,CNF.Peso,CNF.ValorDaNota,DES.Cidade,DES.Uf "
    "from Conhecimento C  left join ConhecimentoNotaFiscal CNF on (C.FilialLancamento=CNF.FilialLancamento and "
    "C.Controle=CNF.Controle) left join Cliente CLI on (C.CnpjRemetente=CLI.Cnpj) left join Cliente DES on "
    "(C.CnpjDestinatario=DES.Cnpj) ";

QString u8Carga(const char *t) { return QString::fromUtf8(t); }

// The increment of 0 keeps the number itself and 4 is the width asked for: volume 3 of 12 reads
// 0003/0012 on the label.
QString quatroDigitos(qint64 n) { return shell::IncrementaComZeros(QString::number(n), 0, 4); }

// The one editable column stands out in light green.
class DelegateDosVolumes : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills the option from the model, background included, so the colour has to be
    // set after it or it would be overwritten.
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->backgroundBrush = QColor(0xcc, 0xff, 0xcc);
    }
};

} // namespace

// The cuts keep names within 15 columns: a prefix of 5 characters plus 10 of the name, or a name
// alone cut at 15. The weight is the exception, written at whatever length floatToStr gives.
QStringList LinhasDaEtiquetaDeCarga(const QString &nomeFantasia, const EtiquetaDeCarga &e, int volume)
{
    const bool calvento = instalacao::etiquetaDeCargaCalvento(nomeFantasia);
    const bool quendora = instalacao::etiquetaDeCargaQuendora(nomeFantasia);
    const QString vol = quatroDigitos(volume) + QLatin1Char('/') + quatroDigitos(e.volumes);
    // The parts add up to 5 + 7 + 1 + 2 = 15 characters at most: Campinas in SP becomes
    // "Dest:Campina-SP".
    const QString destino = QStringLiteral("Dest:") + e.cidade.left(7) + QLatin1Char('-') + e.uf.left(2);
    if (quendora)
        return {e.empresa.left(15),
                QStringLiteral("---------------"),
                QStringLiteral("REM.:") + e.remetente.left(10),
                QStringLiteral("DES.:") + e.destinatario.left(10),
                QStringLiteral("N F.:") + e.notaFiscal.left(8),
                QStringLiteral("Vol.:") + vol,
                destino};
    // The two remaining variants differ in their first and last lines: one closes the company
    // name, cut to 14, with a dot and ends with the destination, the other ends with the weight.
    // Neither prints the sender, which appears in the variant returned above.
    return {calvento ? e.empresa.left(14) + QLatin1Char('.') : e.empresa.left(15),
            e.fone.left(15),
            QStringLiteral(" DESTINATARIO "),
            e.destinatario.left(15),
            QStringLiteral("N F.: ") + e.notaFiscal.left(8),
            QStringLiteral("Vol.: ") + vol,
            calvento ? destino : QStringLiteral("Peso: ") + text::floatToStr(e.peso)};
}

// The label text takes seven of the nine lines, which leaves two blank at the foot. Nine lines at
// 6 per inch make a page of 1.5 inches, so a change to the line count moves the start of the next
// label.
print::TextSettings PaginaDaEtiquetaDeCarga()
{
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.lines = 9;
    s.columns = 30;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S17cpp;
    s.useSpooler = true;
    s.testPort = false;
    s.preview.enabled = false;
    s.title = u8Carga("Impressão de Etiquetas de Carga");
    s.preview.caption = s.title;
    return s;
}

// The volume arrives as text and goes through toInt, so text that is not a number would print as
// volume 0.
bool ImprimeEtiquetaDeCarga(const QString &nomeFantasia, const EtiquetaDeCarga &e, const QString &volume)
{
    print::TextJob job(PaginaDaEtiquetaDeCarga());
    job.open();
    if (!job.isOpen())
        return false;
    const QStringList linhas = LinhasDaEtiquetaDeCarga(nomeFantasia, e, volume.toInt());
    for (int i = 0; i < linhas.size(); ++i)
        job.print(i + 1, 1, linhas.at(i));
    return job.close();
}

// The parameter names in these conditions must agree with the ones Pesquisar fills for the same
// mode. A value that is neither of the two number modes falls into the period search.
QString SqlDaEtiquetaDeCarga(int modo)
{
    QString sql = QString::fromUtf8(SqlCargaBase);
    switch (modo) {
    case PesquisaPorNota:
        return sql + QStringLiteral(" where CNF.NotaFiscal=:NotaFiscal");
    case PesquisaPorConhecimento:
        return sql + QStringLiteral(" where C.Conhecimento=:Conhecimento");
    default:
        return sql + QStringLiteral(" where C.FilialLancamento=:FilialLancamento and C.DataDeCadastro>=:Inicio and C.DataDeCadastro<:Fim");
    }
}

TForm_EtiquetaParaCarga::TForm_EtiquetaParaCarga(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_EtiquetaParaCarga"));
    setWindowTitle(u8Carga("Impressão de Etiqueta para Carga"));
    // Closing the window also deletes it, so an instance has to be created with new and its
    // pointer not used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 480);

    ClientDataSet_Etiqueta = new data::ClientDataSet(this);
    ClientDataSet_Etiqueta->setObjectName(QStringLiteral("ClientDataSet_Etiqueta"));
    ClientDataSet_Etiqueta->setRemoteServer(m_operacional);
    ClientDataSet_Etiqueta->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Imprimir = new QPushButton(QStringLiteral("Imprimir"));
    ToolButton_Imprimir->setObjectName(QStringLiteral("ToolButton_Imprimir"));
    auto *configurar = new QPushButton(QStringLiteral("Configurar"));
    ComboBox_Imprime = new QComboBox;
    ComboBox_Imprime->setObjectName(QStringLiteral("ComboBox_Imprime"));
    // Imprimir tests for index 1 as the whole list, so the order of these two entries matters.
    ComboBox_Imprime->addItems({QStringLiteral("Somente Item Marcado"), QStringLiteral("Todos os Itens")});
    ComboBox_Imprime->setToolTip(QStringLiteral("Imprime Etiqueta de Todos ou apenas do Conhecimento Marcado!"));
    auto *ajuda = new QPushButton(QStringLiteral("Ajuda"));
    ajuda->setEnabled(false);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"));
    barra->addWidget(ToolButton_Imprimir);
    barra->addWidget(configurar);
    barra->addWidget(new QLabel(QStringLiteral("Imprime")));
    barra->addWidget(ComboBox_Imprime);
    barra->addWidget(ajuda);
    barra->addWidget(fechar);
    barra->addStretch(1);
    raiz->addLayout(barra);

    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Pesquisar por")));
    ComboBox_Pesquisa = new QComboBox;
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    // The index of the entry is the search mode itself: 0, 1 and 2 must stay in step with the
    // PesquisaPor constants in the header, since PesquisaChange and Pesquisar compare them
    // directly.
    ComboBox_Pesquisa->addItems({QString::fromUtf8("Período"), QStringLiteral("Nota Fiscal"), QStringLiteral("Conhecimento")});
    busca->addWidget(ComboBox_Pesquisa);
    Panel_Periodo = new QWidget;
    auto *pp = new QHBoxLayout(Panel_Periodo);
    pp->setContentsMargins(0, 0, 0, 0);
    const QDate hoje = QDate::currentDate();
    DateEdit_Inicio = new cv::ui::DateEdit(hoje);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(hoje);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    pp->addWidget(new QLabel(QStringLiteral("de")));
    pp->addWidget(DateEdit_Inicio);
    pp->addWidget(new QLabel(QString::fromUtf8("até")));
    pp->addWidget(DateEdit_Fim);
    pp->addStretch(1);
    busca->addWidget(Panel_Periodo, 1);
    Panel_Numero = new QWidget;
    auto *pn = new QHBoxLayout(Panel_Numero);
    pn->setContentsMargins(0, 0, 0, 0);
    Edit_Numero = new QLineEdit;
    Edit_Numero->setObjectName(QStringLiteral("Edit_Numero"));
    pn->addWidget(Edit_Numero);
    busca->addWidget(Panel_Numero, 1);
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    busca->addWidget(BitBtn_Pesquisar);
    raiz->addLayout(busca);

    DBGrid_Etiqueta = shell::CriaGradeConsulta(this, ClientDataSet_Etiqueta,
                                               {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 50, {}},
                                                {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 100, {}},
                                                {QStringLiteral("DataDeCadastro"), QStringLiteral("Cadastro em"), 130, {}},
                                                {QStringLiteral("Destinatario"), QString::fromUtf8("Destinatário"), 240, {}},
                                                {QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90, {}},
                                                {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}},
                                                {QStringLiteral("Peso"), QStringLiteral("Peso"), 80, {}},
                                                {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 100, {}}},
                                               QStringLiteral("DBGrid_Etiqueta"));
    // only Volumes is typed in; the grid's edits stay in the list
    static_cast<data::DataSetModel *>(DBGrid_Etiqueta->model())->setReadOnly(false);
    // Editing is opened here for the grid as a whole; the restriction to one column comes from the
    // field flags that Pesquisar sets after opening the list.
    DBGrid_Etiqueta->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
    // Columns count from 0, so 5 is Volumes, the sixth entry above; inserting a column before it
    // means changing this number. The view does not take ownership of a delegate, so the grid is
    // passed as its parent to free it.
    DBGrid_Etiqueta->setItemDelegateForColumn(5, new DelegateDosVolumes(DBGrid_Etiqueta));
    raiz->addWidget(DBGrid_Etiqueta, 1);

    connect(ComboBox_Pesquisa, &QComboBox::currentIndexChanged, this, &TForm_EtiquetaParaCarga::PesquisaChange);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_EtiquetaParaCarga::Pesquisar);
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, &TForm_EtiquetaParaCarga::Imprimir);
    connect(configurar, &QPushButton::clicked, this, [this] {
        shell::ConfiguraImpressora(this);
    });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(Edit_Numero, &QLineEdit::editingFinished, this, &TForm_EtiquetaParaCarga::SaiDoNumero);
    // setFocus has two overloads; qOverload<> picks the one without arguments, as the bare address
    // would be ambiguous.
    connect(DateEdit_Fim, &QDateEdit::editingFinished, BitBtn_Pesquisar, qOverload<>(&QWidget::setFocus));
    // The combo box was filled before its signal was connected, so its first selection reached no
    // slot. This call hides the number panel and sets the focus for the starting mode.
    PesquisaChange();
}

void TForm_EtiquetaParaCarga::PesquisaChange()
{
    const bool periodo = ComboBox_Pesquisa->currentIndex() == PesquisaPorPeriodo;
    Panel_Periodo->setVisible(periodo);
    Panel_Numero->setVisible(!periodo);
    if (periodo)
        DateEdit_Inicio->setFocus();
    else
        Edit_Numero->setFocus();
}

// Runs on Enter or when the focus leaves the field. True means the entry can stand, and a blank
// one does: it is neither padded nor reported, and the focus is left where it goes.
bool TForm_EtiquetaParaCarga::SaiDoNumero()
{
    if (Edit_Numero->text().isEmpty())
        return true;
    try {
        // The conversion comes before the replacement, so a rejected entry stays in the field as
        // typed and can be corrected.
        Edit_Numero->setText(shell::IncrementaComZeros(Edit_Numero->text(), 0, 8));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8Carga("Utilize apenas números para este Item!"));
        Edit_Numero->setFocus();
        return false;
    }
    BitBtn_Pesquisar->setFocus();
    return true;
}

void TForm_EtiquetaParaCarga::Pesquisar()
{
    const int modo = ComboBox_Pesquisa->currentIndex();
    QList<data::Param> params;
    if (modo == PesquisaPorPeriodo) {
        // Both limits are set at midnight. For 10 to 12 March the search runs from 10 March 00:00
        // up to, but not including, 13 March 00:00, so a bill entered on the 12th at 18:30 is
        // found.
        params = {data::Param{QStringLiteral("FilialLancamento"), shell::Config().Filial},
                  data::Param{QStringLiteral("Inicio"), QDateTime(DateEdit_Inicio->date(), QTime(0, 0)), data::FieldType::DateTime},
                  data::Param{QStringLiteral("Fim"), QDateTime(DateEdit_Fim->date().addDays(1), QTime(0, 0)), data::FieldType::DateTime}};
    } else {
        params = {data::Param{modo == PesquisaPorNota ? QStringLiteral("NotaFiscal") : QStringLiteral("Conhecimento"), Edit_Numero->text()}};
    }
    ClientDataSet_Etiqueta->close();
    // On failure the method ends here, before the fields are touched and without the message for
    // an empty result.
    if (!shell::AbreConsulta(*ClientDataSet_Etiqueta, SqlDaEtiquetaDeCarga(modo), params,
                             QStringLiteral("Aguarde! Pesquisando base de dados de Clientes")))
        return;
    const QString volumes = QStringLiteral("Volumes");
    // The flags are set after each successful opening, on the fields of the result just loaded.
    // Volumes stays open for typing; the others refuse edits although the grid's model allows
    // them.
    for (int i = 0; i < ClientDataSet_Etiqueta->fieldCount(); ++i) {
        data::Field *f = ClientDataSet_Etiqueta->field(i);
        f->setReadOnly(f->fieldName() != volumes);
    }
    if (ClientDataSet_Etiqueta->isEmpty())
        ui::showMessage(u8Carga("Dados não Encontrado!"));
}

// Reads the row under the cursor, so the caller positions the set and posts a pending edit first.
// Company and telephone come from the session settings, the rest from the row.
EtiquetaDeCarga TForm_EtiquetaParaCarga::etiquetaDaLinha() const
{
    const data::ClientDataSet &ds = *ClientDataSet_Etiqueta;
    const auto texto = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString().trimmed(); };
    const shell::TConfig &c = shell::Config();
    EtiquetaDeCarga e;
    e.empresa = c.RazaoSocial.trimmed();
    e.fone = c.Fone.trimmed();
    // RazaoSocial without an alias is the sender's name in the select; the recipient's comes back
    // as Destinatario.
    e.remetente = texto("RazaoSocial");
    e.destinatario = texto("Destinatario");
    e.notaFiscal = texto("NotaFiscal");
    e.cidade = texto("Cidade");
    e.uf = texto("Uf");
    e.peso = ds.fieldByName(QStringLiteral("Peso"))->asFloat();
    e.volumes = ds.fieldByName(QStringLiteral("Volumes"))->asInteger();
    return e;
}

// Rows above the current one are not printed: the batch starts where the user stands.
void TForm_EtiquetaParaCarga::Imprimir()
{
    data::ClientDataSet &ds = *ClientDataSet_Etiqueta;
    if (!ds.active() || ds.isEmpty())
        return;
    // A count still being edited is not yet part of the row. Posting it first makes the loop below
    // print the number just typed.
    if (ds.state() != data::DataSetState::Browse)
        ds.post();
    const bool todos = ComboBox_Imprime->currentIndex() == 1;
    const QString nome = shell::Config().NomeFantasia;
    while (!ds.eof()) {
        const EtiquetaDeCarga e = etiquetaDaLinha();
        // The label was copied from the row, so the count stays fixed for the whole run. With 3
        // volumes it prints 1, 2 and 3 of 3; with 0 it prints nothing and the batch moves on.
        for (int v = 1; v <= e.volumes; ++v) {
            ImprimeEtiquetaDeCarga(nome, e, QString::number(v));
            // Lets the window repaint and handle input between jobs, since a long batch runs
            // entirely in the user interface thread.
            QApplication::processEvents();
        }
        // The cursor advances before the mode is tested, so after printing a single row the
        // following one becomes current.
        ds.next();
        if (!todos)
            break;
    }
}

void TForm_EtiquetaParaCarga::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // The modifiers are compared for equality, so Ctrl+Shift+K does not match. Keys not handled
    // here go to the base class, which lets them travel on to the parent.
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace cv::billoflading
