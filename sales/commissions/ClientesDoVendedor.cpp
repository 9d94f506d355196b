/*
 * Lets the user pick one client of a given branch and seller in a modal window and hands the
 * choice back in two strings. Pesquisa adds the clause of the chosen option to a fixed query,
 * opens the dataset behind the grid and enables OK when rows came back. The dataset's current
 * record is the state the parts share: F10 and F11 move it, and SelecionaCliente reads it after
 * the window was accepted. The window therefore has to outlive that reading.
 */
#include "sales/commissions/ClientesDoVendedor.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "sales/commissions/Consultas.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::sales {

namespace {

QString cv_(const char *t) { return QString::fromUtf8(t); }

// The inner join with Vendedor leaves out links whose seller has no record in that branch. The
// text ends in a blank because Pesquisa appends clauses that begin with "and".
constexpr auto kClientesDoVendedor =
    "Select Cli.Cnpj,Cli.RazaoSocial,CV.Filial From Cliente Cli Inner Join ClienteVendedor CV On (Cli.Cnpj = CV.Cnpj)  "
    "Inner Join Vendedor Ven On (Ven.Filial = CV.Filial and Ven.Vendedor = CV.Vendedor) Where CV.Filial=:Filial and CV.Vendedor=:Vendedor ";

} // namespace

TForm_ConsultaClienteVendedor::TForm_ConsultaClienteVendedor(const QString &filial, const QString &vendedor, QWidget *parent)
    : QDialog(parent), m_filial(filial.trimmed()), m_vendedor(vendedor.trimmed())
{
    setObjectName(cv_("Form_ConsultaClienteVendedor"));
    setWindowTitle(cv_("Consulta de Clientes por Vendedor"));
    ClientDataSet_Clientes = new data::ClientDataSet(this);
    ClientDataSet_Clientes->setObjectName(cv_("ClientDataSet_Clientes"));
    ClientDataSet_Clientes->setRemoteServer(&shell::BrokerLicenca());
    ClientDataSet_Clientes->setProviderName(cv_("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const char *texto) {
        QPushButton *b = registers::novoBotao(this, nome, cv_(texto));
        // Inside a QDialog a push button takes Enter when it has the focus. Switching that off
        // here and for the OK and cancel buttons leaves Enter to the search button.
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    SpeedButton_ListarTodos = botao("SpeedButton_ListarTodos", "Listar Todos os meus Clientes");
    SpeedButton_Anterior = botao("SpeedButton_Anterior", "F10");
    SpeedButton_Proximo = botao("SpeedButton_Proximo", "F11");
    barra->addStretch();
    BitBtn_Fechar = botao("BitBtn_Fechar", "&Fechar");
    raiz->addLayout(barra);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(cv_("Consulta Por:"), this));
    ComboBox_ConsultaPor = new QComboBox(this);
    ComboBox_ConsultaPor->setObjectName(cv_("ComboBox_ConsultaPor"));
    ComboBox_ConsultaPor->addItems({cv_("Cnpj"), cv_("Razão Social"), cv_("Fantasia")});
    // Set before the change signal is connected, so ConsultaPorChange doesn't run yet; the legal
    // name needs no input mask anyway.
    ComboBox_ConsultaPor->setCurrentIndex(1);
    linha->addWidget(ComboBox_ConsultaPor);
    Edit_Pesquisa = new QLineEdit(this);
    Edit_Pesquisa->setObjectName(cv_("Edit_Pesquisa"));
    linha->addWidget(Edit_Pesquisa, 1);
    BitBtn_Pesquisa = registers::novoBotao(this, "BitBtn_Pesquisa", cv_("Pesquisa"));
    BitBtn_Pesquisa->setDefault(true);   // Enter runs it
    linha->addWidget(BitBtn_Pesquisa);
    raiz->addLayout(linha);
    // the seller of the detailed commission screen, when one shows it; nothing otherwise
    auto *vendedorAtual = new QHBoxLayout;
    Label_Filial = new QLabel(this);
    Label_Filial->setObjectName(cv_("Label_Filial"));
    Label_Nome = new QLabel(this);
    Label_Nome->setObjectName(cv_("Label_Nome"));
    // by its name and its lists': that screen opens this one, not the other way round
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String(consultas::TelaComissaoDetalhada)) {
            const auto *filialAtual = w->findChild<QComboBox *>(cv_("ComboBox_Filial"));
            const auto *vendedorDe = w->findChild<QComboBox *>(cv_("ComboBox_VendedorDe"));
            if (filialAtual && vendedorDe && vendedorDe->currentIndex() >= 0) {
                Label_Filial->setText(filialAtual->currentText().left(2).trimmed());
                // The entry reads "code - name", and everything after the first separator is
                // taken, so "012 - ANA - SUL" shows "ANA - SUL".
                Label_Nome->setText(vendedorDe->currentText().section(cv_(" - "), 1).trimmed());
            }
            break;
        }
    vendedorAtual->addWidget(Label_Filial);
    vendedorAtual->addWidget(Label_Nome, 1);
    raiz->addLayout(vendedorAtual);
    DBGrid_Clientes = shell::CriaGradeConsulta(this, ClientDataSet_Clientes,
                                               {{cv_("Cnpj"), cv_("Cnpj"), 140, {}},
                                                {cv_("RazaoSocial"), cv_("Razão Social"), 320, {}},
                                                {cv_("Filial"), cv_("Filial"), 50, {}}},
                                               cv_("DBGrid_Clientes"));
    raiz->addWidget(DBGrid_Clientes, 1);
    raiz->addLayout(shell::LinhaOkCancelar(this, Button_OK, Button_Cancelar));
    // Stays disabled until Pesquisa finds rows. The double click on the grid looks at this same
    // state, so neither way accepts an empty list.
    Button_OK->setEnabled(false);
    Button_OK->setAutoDefault(false);
    Button_Cancelar->setAutoDefault(false);

    // textEdited is sent for typing and not for setText, so the correction here doesn't call
    // itself. setText moves the cursor to the end, hence the saved position: a letter typed in the
    // middle leaves the cursor where it was.
    connect(Edit_Pesquisa, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int c = Edit_Pesquisa->cursorPosition();
            Edit_Pesquisa->setText(t.toUpper());
            Edit_Pesquisa->setCursorPosition(c);
        }
    });
    connect(ComboBox_ConsultaPor, &QComboBox::currentIndexChanged, this, [this] { ConsultaPorChange(); });
    connect(BitBtn_Pesquisa, &QPushButton::clicked, this, [this] { Pesquisa(); });
    connect(SpeedButton_ListarTodos, &QPushButton::clicked, this, [this] { Pesquisa(true); });
    connect(SpeedButton_Anterior, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Clientes->active())
            ClientDataSet_Clientes->prior();
    });
    connect(SpeedButton_Proximo, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Clientes->active())
            ClientDataSet_Clientes->next();
    });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid_Clientes, &QTableView::doubleClicked, this, [this] {
        if (Button_OK->isEnabled())
            accept();
    });
    resize(620, 420);
}

void TForm_ConsultaClienteVendedor::ConsultaPorChange()
{
    // Emptied before the mask changes, so text typed for one option isn't forced into the mask of
    // the next. An empty mask gives back free text.
    Edit_Pesquisa->clear();
    Edit_Pesquisa->setInputMask(ComboBox_ConsultaPor->currentIndex() == 0 ? cv_("99.999.999/9999-99;_") : QString());
    Edit_Pesquisa->setFocus();
}

bool TForm_ConsultaClienteVendedor::Pesquisa(bool todos)
{
    QString sql = cv_(kClientesDoVendedor);
    data::Params p{data::Param{cv_("Filial"), m_filial}, data::Param{cv_("Vendedor"), m_vendedor}};
    if (!todos) {
        const QString texto = Edit_Pesquisa->text().trimmed();
        switch (ComboBox_ConsultaPor->currentIndex()) {
        case 0:
            // the CNPJ as the mask shows it
            sql += cv_("and Cli.Cnpj=:Cnpj ");
            // displayText keeps the punctuation and shows each open position as an underscore,
            // which is turned into a blank. The comparison is for equality, so a number typed
            // halfway finds nothing.
            p << data::Param{cv_("Cnpj"), Edit_Pesquisa->displayText().replace(u'_', u' ').trimmed()};
            break;
        case 1:
            sql += cv_("and Cli.RazaoSocial like :RazaoSocial") + QLatin1String(shell::ClausulaEscape) + u' ';
            // The typed wildcards are escaped and one "%" is added at the end, so "SILVA" finds
            // names that begin with it. An empty edit becomes just "%" and lists each client that
            // has a name.
            p << data::Param{cv_("RazaoSocial"), shell::EscapaLike(texto) + u'%'};
            break;
        default:
            sql += cv_("and Cli.Fantasia like :Fantasia") + QLatin1String(shell::ClausulaEscape) + u' ';
            p << data::Param{cv_("Fantasia"), shell::EscapaLike(texto) + u'%'};
            break;
        }
        sql += cv_(" Order by Cli.RazaoSocial");
    }
    const bool aberto = shell::AbreConsulta(*ClientDataSet_Clientes, sql, p);
    // isEmpty is asked only of a dataset that opened. OK is set again on each search, so one that
    // fails or finds nothing also takes back the permission given by an earlier one.
    const bool linhas = aberto && !ClientDataSet_Clientes->isEmpty();
    Button_OK->setEnabled(linhas);
    if (linhas)
        DBGrid_Clientes->setFocus();
    return linhas;
}

void TForm_ConsultaClienteVendedor::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Done at each showing, because Qt would otherwise put the focus on the first control in tab
    // order, a button of the bar.
    Edit_Pesquisa->setFocus();
}

void TForm_ConsultaClienteVendedor::keyPressEvent(QKeyEvent *e)
{
    if (registers::capturaNoCtrlK(this, e))
        return;
    // With Shift, Ctrl or Alt held the keys go on to QDialog, as do Esc and Enter, which it needs
    // to close the window or press the default button.
    if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_F10 || e->key() == Qt::Key_F11)) {
        (e->key() == Qt::Key_F10 ? SpeedButton_Anterior : SpeedButton_Proximo)->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TForm_ConsultaClienteVendedor::SelecionaCliente(const QString &Filial, const QString &Vendedor, QString &Cnpj, QString &RazaoSocial)
{
    // Cleared before the window opens, so each early return leaves the caller with two empty
    // strings instead of old values.
    Cnpj.clear();
    RazaoSocial.clear();
    TForm_ConsultaClienteVendedor dlg(Filial, Vendedor, QApplication::activeWindow());
    // Acceptance alone isn't enough: the current record can be read only from an open dataset that
    // has rows.
    if (ui::runModal(dlg) != QDialog::Accepted || !dlg.ClientDataSet_Clientes->active() || dlg.ClientDataSet_Clientes->isEmpty())
        return;
    Cnpj = dlg.ClientDataSet_Clientes->fieldByName(cv_("Cnpj"))->asString().trimmed();
    RazaoSocial = dlg.ClientDataSet_Clientes->fieldByName(cv_("RazaoSocial"))->asString().trimmed();
}

} // namespace cv::sales
