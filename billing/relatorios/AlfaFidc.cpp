/*
 * Finds the active duplicatas of one bearer in a period, shows them in a grid with their total and
 * saves them as a spreadsheet. The constructor builds the window and loads the bearers; Pesquisar
 * sends the query made by selecaoDoFundo, completes the rows with preencheColunasDoFundo and puts
 * them back into ClientDataSet_Alfa. That data set is the state the rest shares: total sums it,
 * RetirarDuplicata removes rows from it, and SalvarEmExcel turns what is left into a sheet through
 * planilhaDoFundo. The file therefore holds the list as edited on the screen, not a fresh query.
 */
#include "billing/relatorios/AlfaFidc.h"
#include "platform/ui/DateEdit.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Processa.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/MolduraDosRelatorios.h"
#include "shell/PainelDePesquisa.h"
#include "shell/PlanilhaDasLinhas.h"
#include "shell/Validacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing::relatorios {

// Pairs the query text with its parameters: the invoice status is fixed to ATIVA and the bearer's
// code comes from the caller. Parameters go by name, so "Inicio" and "Fim" handed to
// parametrosDoPeriodo must stay the names used in the SQL.
Selecao selecaoDoFundo(const QString &portador, const QDate &inicio, const QDate &fim)
{
    Selecao s{QLatin1String(consultas::DuplicatasDoFundo), {{QStringLiteral("SituacaoDaFatura"), QStringLiteral("ATIVA")},
                                                             {QStringLiteral("Portador"), portador}}};
    s.params += shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    return s;
}

// Works in place on the packet. The column positions are looked up once, since they are the same
// for all rows, and the four columns must already exist in the query's result: this writes into
// them and adds none. Cnpj is the one value derived from the row; for example 11.111.111/0001-11
// becomes 11111111000111.
void preencheColunasDoFundo(data::DataPacket &linhas)
{
    const int registro = linhas.indexOf(QStringLiteral("TipoDeRegistro")), titulo = linhas.indexOf(QStringLiteral("TipoDeTitulo")),
              pessoa = linhas.indexOf(QStringLiteral("TipoDePessao")), cnpj = linhas.indexOf(QStringLiteral("Cnpj"));
    for (data::Row &r : linhas.rows) {
        r[registro] = QStringLiteral("1");
        r[titulo] = QStringLiteral("D/C");
        r[cnpj] = shell::TiraMascaraDocumento(r.value(cnpj).toString().trimmed());
        r[pessoa] = QStringLiteral("1");
    }
}

// Builds the sheet from its own column list, not from the grid, so a column changed here has to be
// changed in the constructor's grid too if both are to agree. An entry gives the caption, the
// field, the width and, for value and date, the format.
office::Sheet planilhaDoFundo(const data::DataPacket &linhas)
{
    // the fund imports these captions and kinds as they are, trailing blanks included
    static const shell::ColunaDaPlanilha colunas[] = {
        {"T", "TipoDeRegistro", 3},
        {"T/T", "TipoDeTitulo", 5},
        {"CNPJ/CPF      ", "Cnpj", 18},
        {"N DOC", "Fatura", 10},
        {"VALOR", "Valor", 12, "0.00"},
        {"DATA      ", "Vencimento", 12, "dd/mm/yyyy"},
        {"RAZÃO SOCIAL", "RazaoSocial", 40},
        {"P", "TipoDePessao", 3},
        {"ENDEREÇO", "Endereco", 40},
        {"BAIRRO", "Bairro", 20},
        {"CIDADE", "Cidade", 20},
        {"UF", "Uf", 4},
        {"CEP", "Cep", 10},
        {"Contato", "Contato", 20},
        {"Nome", "Nome", 20},
    };
    // The loop below reaches Vencimento by its place in the list, index 5 counting from 0, so
    // inserting or moving a column before it means changing that index. Cells of another type,
    // such as an empty date, are left as they are; 17/12/2026 15:45 becomes plain 17/12/2026.
    office::Sheet s = shell::planilhaDasLinhas(linhas, colunas, QStringLiteral("Plan1"));
    // a due date is a date cell of its own day
    for (QList<QVariant> &r : s.rows)
        if (r[5].typeId() == QMetaType::QDateTime)
            r[5] = r[5].toDateTime().date();
    return s;
}

// Without a broker the form uses the application's shared finance connection; tests or callers may
// pass their own. The bearers are read here, so creating the window already makes a server call.
TForm_AlfaFidc::TForm_AlfaFidc(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento)
{
    setObjectName(QStringLiteral("Form_AlfaFidc"));
    setWindowTitle(QString::fromUtf8("Importação de Arquivo para Alfa Fidc"));
    // Closing destroys the window, so it must be created with new, and a pointer to it must not be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // Buttons enter the bar in the order of the calls, and the stretch added before the last one
    // pushes Fechar to the right edge.
    const auto botao = [&](const char *nome, const QString &legenda) {
        auto *b = new QPushButton(legenda, this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    BitBtn_Excel = botao("BitBtn_Excel", QStringLiteral("Salvar em EXCEL"));
    BitBtn_Retirar = botao("BitBtn_Retirar", QStringLiteral("Retirar Duplicata"));
    BitBtn_Etiquetas = botao("BitBtn_Etiquetas", QString());
    BitBtn_Etiquetas->setToolTip(QString::fromUtf8("Impressão de Etiquetas"));
    BitBtn_Ajuda = botao("BitBtn_Ajuda", QStringLiteral("Ajuda"));
    barra->addStretch(1);
    BitBtn_Fechar = botao("BitBtn_Fechar", QStringLiteral("&Fechar"));
    raiz->addLayout(barra);

    auto *criterios = new QFormLayout;
    ComboBox_Portador = new QComboBox(this);
    ComboBox_Portador->setObjectName(QStringLiteral("ComboBox_Portador"));
    ComboBox_Portador->setMinimumWidth(300);
    criterios->addRow(QStringLiteral("Portador"), ComboBox_Portador);
    auto *periodo = new QHBoxLayout;
    // The local name data does not get in the way of data::Row and data::RemoteError further down,
    // as a name before :: is looked up only among namespaces and types.
    const auto data = [this](const char *nome) {
        auto *d = new cv::ui::DateEdit(QDate::currentDate(), this);
        d->setObjectName(QLatin1String(nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    DateTimePicker_Inicio = data("DateTimePicker_Inicio");
    DateTimePicker_Fim = data("DateTimePicker_Fim");
    periodo->addWidget(DateTimePicker_Inicio);
    periodo->addWidget(new QLabel(QString::fromUtf8("até"), this));
    periodo->addWidget(DateTimePicker_Fim);
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    periodo->addWidget(BitBtn_Pesquisar);
    periodo->addStretch(1);
    criterios->addRow(QString::fromUtf8("Período de"), periodo);
    raiz->addLayout(criterios);

    // Created without a query, unlike the bearers' data set below: Pesquisar sets the text and
    // parameters before each opening.
    ClientDataSet_Alfa = registers::novoDataSet(this, "ClientDataSet_Alfa", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Portador = registers::novoDataSet(this, "ClientDataSet_Portador", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                    QLatin1String(consultas::PortadoresDoFundo));
    cxGrid_CNEn = registers::novaGrade(this, "cxGrid_CNEn", ClientDataSet_Alfa,
                                       {{QStringLiteral("TipoDeRegistro"), QStringLiteral("T"), 30, {}},
                                        {QStringLiteral("TipoDeTitulo"), QStringLiteral("T/T"), 40, {}},
                                        {QStringLiteral("Cnpj"), QStringLiteral("CNPJ/CPF"), 120, {}},
                                        {QStringLiteral("Fatura"), QStringLiteral("N DOC"), 70, {}},
                                        {QStringLiteral("Valor"), QStringLiteral("VALOR"), 80, QStringLiteral("0.00")},
                                        {QStringLiteral("Vencimento"), QStringLiteral("DATA"), 80, QStringLiteral("dd/mm/yyyy")},
                                        {QStringLiteral("RazaoSocial"), QString::fromUtf8("RAZÃO SOCIAL"), 220, {}},
                                        {QStringLiteral("TipoDePessao"), QStringLiteral("P"), 30, {}},
                                        {QStringLiteral("Endereco"), QString::fromUtf8("ENDEREÇO"), 220, {}},
                                        {QStringLiteral("Bairro"), QStringLiteral("BAIRRO"), 120, {}},
                                        {QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 120, {}},
                                        {QStringLiteral("Uf"), QStringLiteral("UF"), 30, {}},
                                        {QStringLiteral("Cep"), QStringLiteral("CEP"), 80, {}},
                                        {QStringLiteral("Contato"), QStringLiteral("Contato"), 120, {}},
                                        {QStringLiteral("Nome"), QStringLiteral("Nome"), 120, {}}});
    // Keeps the screen in the order of the saved sheet, which would not follow a column dragged
    // elsewhere.
    cxGrid_CNEn->horizontalHeader()->setSectionsMovable(false);
    cxGrid_CNEn->setMinimumSize(900, 300);
    raiz->addWidget(cxGrid_CNEn, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(new QLabel(QStringLiteral("Valor Total das Duplicatas"), this));
    Edit_Total = new QLineEdit(this);
    Edit_Total->setObjectName(QStringLiteral("Edit_Total"));
    Edit_Total->setReadOnly(true);
    Edit_Total->setAlignment(Qt::AlignRight);
    rodape->addWidget(Edit_Total);
    raiz->addLayout(rodape);

    // Kept as a replaceable function so that SalvarEmExcel can run without a dialog. A replacement
    // must keep to the same rule: an empty string means that the user gave up.
    escolheArquivo = [this] {
        QFileDialog d(this, QStringLiteral("Salvar em EXCEL"));
        d.setObjectName(QStringLiteral("SaveDialog_Excel"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setOption(QFileDialog::DontConfirmOverwrite);   // the screen asks itself
        d.setNameFilter(QStringLiteral("Plainha do MS Excel (*.xlsx)"));
        // A name typed without an extension gets one: "lista" becomes "lista.xlsx".
        d.setDefaultSuffix(QStringLiteral("xlsx"));
        d.setDirectory(os::dialogStartPath());
        if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        return d.selectedFiles().first();
    };
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_AlfaFidc::Pesquisar);
    connect(BitBtn_Retirar, &QPushButton::clicked, this, &TForm_AlfaFidc::RetirarDuplicata);
    connect(BitBtn_Excel, &QPushButton::clicked, this, [this] { SalvarEmExcel(); });

    // one item per boleto set-up of each account, as the list reads them
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Portadores"));
    // A failed read of the bearers is reported and the window still opens, with an empty list.
    try {
        ClientDataSet_Portador->open();
        for (const data::Row &r : ClientDataSet_Portador->data().rows)
            ComboBox_Portador->addItem(r.value(ClientDataSet_Portador->data().indexOf(QStringLiteral("CodigoDaConta"))).toString().trimmed() + u'-' +
                                       r.value(ClientDataSet_Portador->data().indexOf(QStringLiteral("Descricao"))).toString().trimmed());
    } catch (const data::RemoteError &e) {
        // The waiting notice is taken down before the message is shown, so that the two are not on
        // the screen together.
        shell::FechaProcessa();
        ui::showMessage(e.message());
    }
    shell::FechaProcessa();
    ComboBox_Portador->setCurrentIndex(0);
    mostraTotal();
}

double TForm_AlfaFidc::total() const
{
    double t = 0;
    if (!ClientDataSet_Alfa->active())
        return t;
    const data::DataPacket d = ClientDataSet_Alfa->data();
    const int i = d.indexOf(QStringLiteral("Valor"));
    for (const data::Row &r : d.rows)
        t += r.value(i).toDouble();
    return t;
}

// The field is not bound to the data set: it keeps its last text until this runs again, so code
// that changes the rows has to call it.
void TForm_AlfaFidc::mostraTotal() { Edit_Total->setText(QStringLiteral("R$ ") + text::formatFloat(u"#,##0.00", total())); }

// Runs the search and replaces the whole list, including any rows removed by hand since the last
// one.
void TForm_AlfaFidc::Pesquisar()
{
    const Selecao s = selecaoDoFundo(ComboBox_Portador->currentText().left(3).trimmed(), DateTimePicker_Inicio->date(), DateTimePicker_Fim->date());
    // The data set is closed first because the new text and parameters are meant for the next
    // opening. The assignment to params() replaces the earlier list rather than adding to it.
    ClientDataSet_Alfa->close();
    ClientDataSet_Alfa->setCommandText(s.sql);
    ClientDataSet_Alfa->params() = s.params;
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Duplicatas"));
    try {
        ClientDataSet_Alfa->open();
    } catch (const data::RemoteError &e) {
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    // An empty result is no error: the total goes back to zero, the user is told and the focus
    // returns to the bearer for another try.
    if (ClientDataSet_Alfa->isEmpty()) {
        mostraTotal();
        ui::showMessage(QString::fromUtf8("Não Registros os dados informado..."));
        ComboBox_Portador->setFocus();
        return;
    }
    // Changes a copy and then puts it back as the content of the data set, so the grid, the total
    // and the saved file all work with the completed rows. Leaving this out would save the columns
    // as the query returned them, the document still with its mask.
    data::DataPacket linhas = ClientDataSet_Alfa->data();
    preencheColunasDoFundo(linhas);
    ClientDataSet_Alfa->setData(std::move(linhas));
    ClientDataSet_Alfa->first();
    mostraTotal();
}

// Takes the current row out of the list after a question; with no list or an empty one it does
// nothing. The invoice itself is untouched, so the next search brings the row back. With rows of
// 100 and 50, removing the first leaves a total of 50.
void TForm_AlfaFidc::RetirarDuplicata()
{
    if (!ClientDataSet_Alfa->active() || ClientDataSet_Alfa->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Retirar esta Duplicata da Lista de Envio? ")))
        return;
    ClientDataSet_Alfa->remove();
    mostraTotal();
}

bool TForm_AlfaFidc::SalvarEmExcel()
{
    QString arquivo;
    // Repeats until a name is settled. A new file name ends the loop at once, an existing one
    // needs a Yes, and any other answer opens the dialog again instead of giving up. Only leaving
    // the dialog ends the method here, before anything is written.
    for (;;) {
        arquivo = escolheArquivo();
        if (arquivo.isEmpty())
            return false;
        if (!QFileInfo::exists(arquivo))
            break;
        if (ui::messageSink().show({QFileInfo(arquivo).fileName() + QString::fromUtf8(" já existe. Deseja substitui-lo?"), QString(),
                                    ui::MessageIcon::Warning, ui::MessageButtons::YesNo}) == ui::MessageResult::Yes)
            break;
    }
    // Before a first search there is no open data set, so an empty packet stands in and the
    // workbook is written without duplicatas.
    const data::DataPacket linhas = ClientDataSet_Alfa->active() ? ClientDataSet_Alfa->data() : data::DataPacket{};
    try {
        // Only SpreadsheetError is turned into a message and a false result; another kind of
        // exception goes on to the caller.
        office::writeXlsx(arquivo, {planilhaDoFundo(linhas)});
    } catch (const office::SpreadsheetError &) {
        ui::showMessage(shell::mensagemDaPlanilhaAberta(arquivo));
        return false;
    }
    return true;
}

// Offers the key to the shared handling of the report windows first. What that does not take must
// go on to QWidget, or unhandled keys would stop here and never reach the parent.
void TForm_AlfaFidc::keyPressEvent(QKeyEvent *e)
{
    if (!shell::teclaDoRelatorio(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing::relatorios
