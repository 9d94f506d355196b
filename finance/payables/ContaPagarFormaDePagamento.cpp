/*
 * Asks for the payment date, shows the value to pay and hands the answers back to the screen that
 * opened it. mostra() sets the latest day allowed and both fields, then runs the dialog; once it
 * returns true, the caller reads dataDoPagamento() and contaEscolhida(). mostraContas(), where it
 * is used, adds the grid of bank accounts, whose current row is the choice. The receipt button and
 * the three list options do no work of their own: they call what the owner has set in the
 * callbacks.
 */
#include "finance/payables/ContaPagarFormaDePagamento.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/GradeDeConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cv::finance::lancamento {

TForm_ContaPagarFormaDePagamento::TForm_ContaPagarFormaDePagamento(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ContaPagarFormaDePagamento"));
    setWindowTitle(QStringLiteral("Forma de Pagamento"));
    auto *l = new QFormLayout(this);
    Button_Recibo = new QPushButton(QStringLiteral("Recibo"), this);
    Button_Recibo->setObjectName(QStringLiteral("Button_Recibo"));
    l->addRow(Button_Recibo);
    // aoRecibo is tested at the click, not here, so the owner may set it after construction.
    connect(Button_Recibo, &QPushButton::clicked, this, [this] {
        if (aoRecibo)
            aoRecibo();
    });
    DateEdit_DataPagamento = new cv::ui::DateEdit(this);
    DateEdit_DataPagamento->setObjectName(QStringLiteral("DateEdit_DataPagamento"));
    DateEdit_DataPagamento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit_DataPagamento->setCalendarPopup(true);
    Edit_ValorAPagar = new QLineEdit(this);
    Edit_ValorAPagar->setObjectName(QStringLiteral("Edit_ValorAPagar"));
    Edit_ValorAPagar->setReadOnly(true);
    Edit_ValorAPagar->setAlignment(Qt::AlignRight);
    l->addRow(QStringLiteral("Data Pagamento"), DateEdit_DataPagamento);
    l->addRow(QStringLiteral("Valor a Pagar"), Edit_ValorAPagar);
    auto *b = new QHBoxLayout;
    Button_Confirmar = new QPushButton(QStringLiteral("Confirmar Pagamento"), this);
    Button_Confirmar->setObjectName(QStringLiteral("Button_Confirmar"));
    Button_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Button_Cancelar->setObjectName(QStringLiteral("Button_Cancelar"));
    b->addStretch(1);
    b->addWidget(Button_Confirmar);
    b->addWidget(Button_Cancelar);
    l->addRow(b);
    connect(DateEdit_DataPagamento, &QDateEdit::editingFinished, this, [this] { conferaData(); });
    // A refused date keeps the dialog open with the corrected day on view; a second click confirms
    // it.
    connect(Button_Confirmar, &QPushButton::clicked, this, [this] {
        if (!conferaData())
            accept();
    });
    connect(Button_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// True means the date was refused, so a caller must stop on true. With the limit at 10/03, 09/03
// and 10/03 pass, while 11/03 is put back to 10/03. Until mostra() has set m_hoje there is no
// limit.
bool TForm_ContaPagarFormaDePagamento::conferaData()
{
    if (!m_hoje.isValid() || DateEdit_DataPagamento->date() <= m_hoje)
        return false;
    ui::showMessage(QString::fromUtf8("A Data de Pagamento não pode ser superior a Data da Hoje!"));
    DateEdit_DataPagamento->setDate(m_hoje);
    return true;
}

// Limit, date and value are set again at each showing, so nothing typed earlier survives in a
// reused dialog. The value enters as text for display; the caller keeps the number itself.
bool TForm_ContaPagarFormaDePagamento::mostra(double valor, const QDate &hojeDoServidor)
{
    m_hoje = hojeDoServidor;
    DateEdit_DataPagamento->setDate(hojeDoServidor);
    Edit_ValorAPagar->setText(text::formatFloat(QStringLiteral("###,##0.00"), valor));
    return ui::runModal(*this) == QDialog::Accepted;
}

QDate TForm_ContaPagarFormaDePagamento::dataDoPagamento() const { return DateEdit_DataPagamento->date(); }

void TForm_ContaPagarFormaDePagamento::mostraContas(data::ClientDataSet *bancos)
{
    // The same data set again leaves the group as it stands, with the list option last chosen.
    if (m_bancos == bancos)
        return;
    m_bancos = bancos;
    // Takes the old grid and options along, being their parent; on the first call the pointer is
    // null and nothing happens.
    delete GroupBox_Contas;
    GroupBox_Contas = new QGroupBox(QStringLiteral("Escolha a Conta com a qual deseja efeturar este pagamento"), this);
    GroupBox_Contas->setObjectName(QStringLiteral("GroupBox_Contas"));
    auto *v = new QVBoxLayout(GroupBox_Contas);
    DBGrid_Bancos = contas::gradeDeConsulta(bancos,
                                            {{"CodigoDaConta", "Cod", 40}, {"Sigla", "Sigla", 50}, {"ContaCorrente", "nº Conta", 90},
                                             {"Nome", "Banco", 140}, {"Descricao", "Descrição", 200}},
                                            "DBGrid_Bancos", GroupBox_Contas);
    v->addWidget(DBGrid_Bancos);
    auto *opcoes = new QHBoxLayout;
    const auto opcao = [&](const char *nome, const char *titulo, int i) {
        auto *r = new QRadioButton(QString::fromUtf8(titulo), GroupBox_Contas);
        r->setObjectName(QLatin1String(nome));
        opcoes->addWidget(r);
        // clicked, unlike toggled, is not emitted by the setChecked() below, so building the group
        // does not call the owner.
        connect(r, &QRadioButton::clicked, this, [this, i] {
            if (aoEscolherContas)
                aoEscolherContas(i);
        });
        return r;
    };
    RadioButton_MinhaFilial = opcao("RadioButton_MinhaFilial", "Listar apenas contas da minha filial", 0);
    RadioButton_FilialOrigem = opcao("RadioButton_FilialOrigem", "Listar somente contas da filial origem do pagto", 1);
    RadioButton_Todas = opcao("RadioButton_Todas", "Listar todas as contas", 2);
    RadioButton_FilialOrigem->setChecked(true);
    v->addLayout(opcoes);
    // Rows 0 to 2 hold the receipt button, the date and the value, so row 3 lands just above the
    // confirm buttons.
    static_cast<QFormLayout *>(layout())->insertRow(3, GroupBox_Contas);
    resize(760, 380);
}

QString TForm_ContaPagarFormaDePagamento::contaEscolhida() const
{
    // An empty text stands for "no account": no list was given, or it is closed or has no rows.
    if (!m_bancos || !m_bancos->active() || m_bancos->isEmpty())
        return {};
    return m_bancos->fieldByName(QStringLiteral("CodigoDaConta"))->asString().trimmed();
}

} // namespace cv::finance::lancamento
