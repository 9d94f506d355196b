/*
 * Builds the receipt screen in code and drives it from a typed document number to a printed
 * receipt. The type radio buttons and the tabs select each other, so the current tab index (0
 * CT-e, 1 invoice, 2 free) serves as the shared key: it picks the query, the payment group in
 * Forma and the printing class. For tabs 0 and 1 a search has to fill the tab's data set before a
 * receipt can be issued, since issuing takes the document's key from there. The free receipt skips
 * the search and uses only what is typed on its tab.
 */
#include "billing/manutencao/Recibo.h"

#include "billing/manutencao/CampoDeValor.h"
#include "billing/manutencao/RecibosDePagamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

namespace {

// Filters by number alone, so bills of several branches or series can come back and the user picks
// one in the grid. Controle is not a grid column, but EmitirRecibo needs it together with
// FilialLancamento to identify the bill. The left join keeps a bill whose payer has no Cliente
// row.
constexpr auto kCTeDoRecibo =
    "Select C.FilialLancamento,C.Controle, C.SerieDoConhecimento,C.Conhecimento,C.FreteTotal,C.DataDeEmissao,P.RazaoSocial "
    "from Conhecimento C left join Cliente P on (C.CnpjResponsavelPeloFrete=P.Cnpj) where C.Conhecimento=:Conhecimento";
// Empresa, SerieDaFatura and Fatura must stay in the select list: together they are the key that
// EmitirRecibo passes on for printing.
constexpr auto kFaturaDoRecibo =
    "Select CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.Emissao,CR.ValorDaFatura,CR.Desconto, P.RazaoSocial from ContaReceber CR "
    "left join Cliente P on (CR.Cnpj=P.Cnpj) where CR.Fatura=:Fatura";

// Creates a line edit that turns typing into capitals. It listens to textEdited, which Qt emits
// for user edits and not for setText, so the setText inside the handler does not call it again.
QLineEdit *maiusculas(const char *nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &s) {
        // setText moves the cursor to the end, so its position is kept and put back. Typing "b"
        // between "A" and "C" gives "AbC" with the cursor at 2; without this it would jump to 3
        // after the change to "ABC".
        const int cursor = e->cursorPosition();
        e->setText(s.toUpper());
        e->setCursorPosition(cursor);
    });
    return e;
}

// Reads from the data set's current row. A field the data set does not have gives an empty string
// instead of a null dereference.
QString textoDoCampo(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asString() : QString();
}

} // namespace

TForm_Recibo::TForm_Recibo(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento")))
{
    setObjectName(QStringLiteral("Form_Recibo"));
    setWindowTitle(QString::fromUtf8("Emissão de Recibo"));
    // Closing the window deletes it, so it has to be created with new, and a pointer to it must
    // not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_CTe = registers::novoDataSet(this, "ClientDataSet_CTe", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Fatura = registers::novoDataSet(this, "ClientDataSet_Fatura", m_faturamento, QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    auto botao = [this, barra](const char *nome, const QString &t) {
        auto *b = new QPushButton(t, this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    BitBtn_Emitir = botao("BitBtn_Emitir", QStringLiteral("Emitir Recibo"));
    BitBtn_Ajuda = botao("BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botao("BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    raiz->addLayout(barra);

    auto *tipos = new QGroupBox(QStringLiteral("   Tipos de Recibo   "), this);
    auto *t = new QHBoxLayout(tipos);
    RadioButton_CTe = new QRadioButton(QStringLiteral("Recibo de Frete CT-e, NFS-e"), tipos);
    RadioButton_Fatura = new QRadioButton(QStringLiteral("Recibo de Fatura"), tipos);
    RadioButton_Livre = new QRadioButton(QStringLiteral("Recibo Livre"), tipos);
    RadioButton_CTe->setObjectName(QStringLiteral("RadioButton_CTe"));
    RadioButton_Fatura->setObjectName(QStringLiteral("RadioButton_Fatura"));
    RadioButton_Livre->setObjectName(QStringLiteral("RadioButton_Livre"));
    // Checked before the signals are connected, so escolheTipo does not run during construction.
    // The first tab added becomes current by itself, which leaves button and tab in agreement from
    // the start.
    RadioButton_CTe->setChecked(true);
    for (QRadioButton *r : {RadioButton_CTe, RadioButton_Fatura, RadioButton_Livre})
        t->addWidget(r);
    raiz->addWidget(tipos);
    auto *numero = new QHBoxLayout;
    Edit_Doc = new QLineEdit(this);
    Edit_Doc->setObjectName(QStringLiteral("Edit_Doc"));
    // Equal to the width that SaiDoNumero passes when it pads the number; change the two together.
    Edit_Doc->setMaxLength(8);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    numero->addWidget(new QLabel(QString::fromUtf8("Núemro do CT-e, NFS-e"), this));
    numero->addWidget(Edit_Doc);
    numero->addWidget(Button_Pesquisar);
    numero->addStretch(1);
    raiz->addLayout(numero);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);
    // Builds one payment group and stores its widgets in Forma[i]. The index must equal the
    // position of the tab, because formaDaAba and EmitirRecibo look the group up by the current
    // tab index. The buttons share the group box as parent, so Qt makes them exclusive within
    // their own tab only.
    auto formaDePagamento = [this](QWidget *aba, QVBoxLayout *v, int i) {
        auto *g = new QGroupBox(QStringLiteral("   Forma de Pagamento   "), aba);
        auto *l = new QHBoxLayout(g);
        FormaDePagamento &f = Forma[i];
        f.dinheiro = new QRadioButton(QStringLiteral("Dinheiro"), g);
        f.cheque = new QRadioButton(QStringLiteral("Cheque"), g);
        f.naoInformado = new QRadioButton(QString::fromUtf8("Não Informado"), g);
        f.naoInformado->setChecked(true);
        f.banco = maiusculas("Edit_Banco", g);
        f.banco->setEnabled(false);
        l->addWidget(f.dinheiro);
        l->addWidget(f.cheque);
        l->addWidget(f.naoInformado);
        l->addWidget(new QLabel(QStringLiteral("Nome do Banco/Agência/Conta "), g));
        l->addWidget(f.banco, 1);
        // The bank text can be edited only while "Cheque" is checked; it starts disabled because
        // "Não Informado" is the initial choice.
        connect(f.cheque, &QRadioButton::toggled, f.banco, &QLineEdit::setEnabled);
        v->addWidget(g);
    };
    // EmitirRecibo takes its keys from the data set's current row and not from the grid, so the
    // receipt depends on how the grid's selection is tied to that row.
    auto grade = [this](QWidget *aba, const char *nome, data::ClientDataSet *ds, QList<data::DataSetModel::Column> colunas) {
        return registers::novaGrade(aba, nome, ds, colunas, registers::LinhaAtual::PelaSelecao);
    };
    // Created without a parent; addTab hands the page over to the tab widget. The order of the
    // addTab calls fixes the indexes 0, 1 and 2 used throughout the class.
    auto *abaCTe = new QWidget;
    auto *vCTe = new QVBoxLayout(abaCTe);
    DBGrid_CTe = grade(abaCTe, "DBGrid_CTe", ClientDataSet_CTe,
                       {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 50, {}},
                        {QStringLiteral("SerieDoConhecimento"), QString::fromUtf8("Série"), 60, {}},
                        {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 90, {}},
                        {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 90, {}},
                        {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 90, QStringLiteral("###,##0.00")},
                        {QStringLiteral("RazaoSocial"), QStringLiteral("Pagador"), 260, {}}});
    vCTe->addWidget(DBGrid_CTe, 1);
    formaDePagamento(abaCTe, vCTe, 0);
    PageControl->addTab(abaCTe, QStringLiteral("Recibo de Frete CT-e, NFS-e"));
    auto *abaFatura = new QWidget;
    auto *vFatura = new QVBoxLayout(abaFatura);
    DBGrid_Fatura = grade(abaFatura, "DBGrid_Fatura", ClientDataSet_Fatura,
                          {{QStringLiteral("Empresa"), QStringLiteral("Empresa"), 60, {}},
                           {QStringLiteral("SerieDaFatura"), QString::fromUtf8("Série"), 60, {}},
                           {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 90, {}},
                           {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, {}},
                           {QStringLiteral("ValorDaFatura"), QStringLiteral("Valor"), 90, QStringLiteral("###,##0.00")},
                           {QStringLiteral("Desconto"), QStringLiteral("Desconto"), 80, QStringLiteral("###,##0.00")},
                           {QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 240, {}}});
    vFatura->addWidget(DBGrid_Fatura, 1);
    formaDePagamento(abaFatura, vFatura, 1);
    PageControl->addTab(abaFatura, QStringLiteral("Recibo de Fatura"));
    auto *abaLivre = new QWidget;
    auto *vLivre = new QVBoxLayout(abaLivre);
    auto *campos = new QFormLayout;
    Edit_Nome = maiusculas("Edit_Nome", abaLivre);
    Edit_Valor = campoDeValor("Edit_Valor", abaLivre);
    Edit_Referente = maiusculas("Edit_Referente", abaLivre);
    campos->addRow(QStringLiteral("Nome da Empresa/Pessoa"), Edit_Nome);
    campos->addRow(QStringLiteral("Valor do Recibo"), Edit_Valor);
    campos->addRow(QStringLiteral("Pagto Referente a"), Edit_Referente);
    vLivre->addLayout(campos);
    vLivre->addStretch(1);
    formaDePagamento(abaLivre, vLivre, 2);
    PageControl->addTab(abaLivre, QStringLiteral("Recibo Livre"));
    resize(820, 460);

    // Same order as the tabs, since the loop index is passed on as the tab index.
    const QRadioButton *tipo[] = {RadioButton_CTe, RadioButton_Fatura, RadioButton_Livre};
    for (int i = 0; i < 3; ++i)
        connect(tipo[i], &QRadioButton::toggled, this, [this, i](bool ligado) {
            // A change of type emits toggled twice, false from the old button and true from the
            // new one. Only the true one is acted on, so going from CT-e to invoice calls
            // escolheTipo(1) once.
            if (ligado)
                escolheTipo(i);
        });
    // The way back from tab to button. Clicking tab 1 checks RadioButton_Fatura, whose toggled
    // signal runs escolheTipo(1); setCurrentIndex(1) then changes nothing and emits nothing, so
    // the loop ends. The range test also covers the -1 that Qt sends when there is no current tab.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        QRadioButton *r[] = {RadioButton_CTe, RadioButton_Fatura, RadioButton_Livre};
        if (i >= 0 && i < 3 && !r[i]->isChecked())
            r[i]->setChecked(true);
    });
    connect(Edit_Doc, &QLineEdit::editingFinished, this, &TForm_Recibo::SaiDoNumero);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_Recibo::Pesquisar);
    connect(BitBtn_Emitir, &QPushButton::clicked, this, &TForm_Recibo::EmitirRecibo);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_Recibo::escolheTipo(int aba)
{
    PageControl->setCurrentIndex(aba);
    // A free receipt has no stored document to look up, so the number and the search button are
    // switched off for it.
    const bool comNumero = aba != 2;
    Edit_Doc->setEnabled(comNumero);
    Button_Pesquisar->setEnabled(comNumero);
    if (comNumero)
        Edit_Doc->setFocus();
}

// Runs when the number field is left or Enter is pressed. An empty field passes silently, so the
// user can move through it without a message.
void TForm_Recibo::SaiDoNumero()
{
    const QString t = Edit_Doc->text().trimmed();
    if (t.isEmpty())
        return;
    // The conversion is done only for its success flag. The number itself stays text, which is
    // also how it is sent to the query.
    bool numero = false;
    t.toLongLong(&numero);
    if (!numero) {
        ui::showMessage(QString::fromUtf8("Utilize apebas números para este campo..."));
        return;
    }
    Edit_Doc->setText(shell::IncrementaComZeros(t, 0, 8));
    Button_Pesquisar->setFocus();
}

// Searches for the document type of the current tab; on the free tab neither branch applies and
// nothing is opened.
void TForm_Recibo::Pesquisar()
{
    const QString numero = Edit_Doc->text().trimmed();
    if (PageControl->currentIndex() == 0) {
        // The emptiness test runs only when AbreConsulta returns true, so an unsuccessful opening
        // is not reported as "not found".
        if (shell::AbreConsulta(*ClientDataSet_CTe, QString::fromUtf8(kCTeDoRecibo), {{QStringLiteral("Conhecimento"), numero}})
            && ClientDataSet_CTe->isEmpty())
            ui::showMessage(QString::fromUtf8("CT-e/NFS-e não Localizado..."));
    } else if (PageControl->currentIndex() == 1) {
        if (shell::AbreConsulta(*ClientDataSet_Fatura, QString::fromUtf8(kFaturaDoRecibo), {{QStringLiteral("Fatura"), numero}})
            && ClientDataSet_Fatura->isEmpty())
            ui::showMessage(QString::fromUtf8("CT-Fatura não Localizada..."));
    }
}

// Returns the payment form as it will be printed. "Não Informado" has no text of its own and comes
// back as an empty string.
QString TForm_Recibo::formaDaAba(int aba) const
{
    const FormaDePagamento &f = Forma[aba];
    return f.dinheiro->isChecked() ? QStringLiteral("Dinheiro") : f.cheque->isChecked() ? QStringLiteral("Cheque") : QString();
}

// Hands the chosen document or the typed values to the printing class of the current tab. A
// RemoteError raised on the way is shown as a message and the window stays open.
void TForm_Recibo::EmitirRecibo()
{
    const int aba = PageControl->currentIndex();
    const QString forma = formaDaAba(aba), banco = Forma[aba].banco->text();
    try {
        if (aba == 0) {
            // active() covers the case where no search has been made yet, isEmpty() the search
            // that found nothing.
            if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
                ui::showMessage(QString::fromUtf8("Não há registro de CT-e/NFS-e para geração de Recibo..."));
                return;
            }
            // Only the key goes along, not the values in the grid: the printing class reads the
            // bill again, so the receipt shows the amounts stored at that moment.
            TForm_ReciboCTe::Imprime(textoDoCampo(ClientDataSet_CTe, "FilialLancamento"), textoDoCampo(ClientDataSet_CTe, "Controle"),
                                     forma, banco, m_faturamento);
        } else if (aba == 1) {
            if (!ClientDataSet_Fatura->active() || ClientDataSet_Fatura->isEmpty()) {
                ui::showMessage(QString::fromUtf8("Não há registro de Fatura para geração de Recibo..."));
                return;
            }
            // The number alone may match several invoices, so company and series go with it.
            TForm_ReciboFat::Imprime(textoDoCampo(ClientDataSet_Fatura, "Empresa"), textoDoCampo(ClientDataSet_Fatura, "SerieDaFatura"),
                                     textoDoCampo(ClientDataSet_Fatura, "Fatura"), forma, banco, m_faturamento);
        } else {
            TForm_ReciboLiv::Imprime(Edit_Nome->text(), Edit_Referente->text(), forma, banco, Edit_Valor->value(), m_faturamento);
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}


} // namespace cv::billing
