/*
 * Shows a list of CNPJs kept by the server and lets the user add one or delete the selected one.
 * Both changes go through mudaALista, which calls the server first; the grid's dataset is touched
 * only after a success, so the screen does not run ahead of the stored list. Keys reach the two
 * actions through eventFilter, which the constructor installs on the grid and on the CNPJ field. A
 * failed server call ends as a message and leaves the screen open.
 */
#include "tax/icms/ListaCnpj.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::tax::icms {

namespace {

QString ls(const char *t) { return QString::fromUtf8(t); }

// One change of the list through its method: true once stored, else the server's refusal shown.
bool mudaALista(remote::ConnectionBroker *b, const char *metodo, const QString &cnpj, QString &razaoSocial)
{
    // Filled by the server through the reference argument or from the exception below, so both
    // kinds of failure end in the same message.
    QString recusa;
    try {
        if (b->appServer().call(QLatin1String(metodo), {cnpj, remote::Arg::ref(recusa), remote::Arg::ref(razaoSocial)}).toBool())
            return true;
    } catch (const std::exception &e) {
        recusa = QString::fromUtf8(e.what());
    }
    ui::showMessage(recusa);
    return false;
}

}  // namespace

TForm_ListaCNPJ::TForm_ListaCNPJ(remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_licenca(shell::brokerDaTela(licenca, ls("Licenca")))
{
    setObjectName(ls("Form_ListaCNPJ"));
    setWindowTitle(ls("Lista de CNPJ que não deve reduzir ICMS"));
    // Closing destroys the screen, so it has to be created with new, and a pointer to it is dead
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Lista = registers::novoDataSet(this, "ClientDataSet_Lista", m_licenca, QLatin1String(ProviderListaCnpj), QLatin1String(ListaDeCnpj));

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    auto *fechar = new QToolButton(barra);
    fechar->setObjectName(ls("ToolButton_Fechar"));
    fechar->setText(ls("&Fechar"));
    barra->addWidget(fechar);
    v->addWidget(barra);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(ls("Incluir um novo CNPJ"), this));
    MaskEdit_Cnpj = new ui::MaskEdit(this);
    MaskEdit_Cnpj->setObjectName(ls("MaskEdit_Cnpj"));
    // eleven digits become a CPF on leaving: the text with its literals is what is sent
    MaskEdit_Cnpj->setCnpjCpf(true);
    Button_Incluir = new QPushButton(ls("Incluir"), this);
    Button_Incluir->setObjectName(ls("Button_Incluir"));
    Button_Incluir->setToolTip(ls("Inclui CNPJ na lista"));
    // Qt acts on a default button inside a QDialog; in this plain QWidget the Enter key gets to it
    // through eventFilter.
    Button_Incluir->setDefault(true);
    linha->addWidget(MaskEdit_Cnpj);
    linha->addWidget(Button_Incluir);
    linha->addStretch();
    v->addLayout(linha);
    auto *gLista = new QGroupBox(ls("Lista de CNPJ's já cadastrados"), this);
    auto *gl = new QVBoxLayout(gLista);
    DBGrid_Lista = registers::novaGrade(gLista, "DBGrid_Lista", ClientDataSet_Lista,
                                        {{ls("Cnpj"), ls("CNPJ"), 150, {}}, {ls("RazaoSocial"), ls("Razão Social"), 380, {}}});
    registers::ordenaPeloTitulo(DBGrid_Lista);
    // The grid's key presses pass through eventFilter before the grid sees them, which is how
    // Delete reaches Excluir.
    DBGrid_Lista->installEventFilter(this);
    gl->addWidget(DBGrid_Lista);
    v->addWidget(gLista, 1);
    auto *gInst = new QGroupBox(ls("Instruções"), this);
    auto *gi = new QVBoxLayout(gInst);
    gi->addWidget(new QLabel(ls("Para excluir um CNPJ da lista, selecione na grade o CNPJ que "), gInst));
    gi->addWidget(new QLabel(ls("deverá ser excluido  e pressione a tecla <DEL> e confirme."), gInst));
    v->addWidget(gInst);

    connect(fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(Button_Incluir, &QPushButton::clicked, this, &TForm_ListaCNPJ::Incluir);
    MaskEdit_Cnpj->installEventFilter(this);
    try {
        // Opened last, with the grid already tied to the dataset. If this throws, the screen still
        // comes up after the message, and Excluir tests for a dataset that is not active.
        ClientDataSet_Lista->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Returning true ends the key here, so the grid or the field does not handle it as well; other
// events go on to QWidget.
bool TForm_ListaCNPJ::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (watched == DBGrid_Lista && tecla == Qt::Key_Delete) {
            Excluir();
            return true;
        }
        // "Incluir" is the screen's default button: Enter in the CNPJ presses it
        if (watched == MaskEdit_Cnpj && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            Button_Incluir->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Makes two server calls: the first checks that the CNPJ belongs to a registered client, the
// second stores it and hands back the name for the grid. If either fails, the method ends with the
// message shown and the grid unchanged.
void TForm_ListaCNPJ::Incluir()
{
    // Enter leaves the focus in the field, so the typing is closed here before the value is read;
    // otherwise eleven digits could be sent without their CPF form.
    MaskEdit_Cnpj->finishTyping();
    const QString cnpj = MaskEdit_Cnpj->value();
    try {
        if (!m_licenca->appServer().call(ls("ExisteCliente"), {cnpj}).toBool()) {
            ui::showMessage(ls("Cliente não foi encontrado no cadastro de clientes"));
            return;
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    QString razaoSocial;
    if (!mudaALista(m_licenca, MetodoIncluiCnpj, cnpj, razaoSocial))
        return;
    // the grid takes the row the server stored, without reading the list again
    data::ClientDataSet *d = ClientDataSet_Lista;
    d->append();
    d->fieldByName(ls("Cnpj"))->setValue(cnpj);
    d->fieldByName(ls("RazaoSocial"))->setValue(razaoSocial);
    d->post();
    // The server already holds this row. Merging the change log makes the local insert part of the
    // loaded data instead of a pending change.
    d->mergeChangeLog();
}

// Works on the grid's current row. The question stands last in the test, so nobody is asked when
// the list is closed or empty.
void TForm_ListaCNPJ::Excluir()
{
    data::ClientDataSet *d = ClientDataSet_Lista;
    if (!d->active() || d->isEmpty() || !ui::askYesNo(ls("Deseja Excluir este CNPJ da lista?")))
        return;
    // Taken before remove(), after which the current row is another one or none.
    const QString cnpj = d->fieldByName(ls("Cnpj"))->asString().trimmed();
    // The shared call needs a place for the name, which a deletion does not use.
    QString nada;
    if (!mudaALista(m_licenca, MetodoExcluiCnpj, cnpj, nada))
        return;
    d->remove();
    d->mergeChangeLog();
}

// The factory passes no broker, so the constructor obtains one through brokerDaTela.
void registraListaCnpj()
{
    ui::registerScreen(QStringLiteral("TForm_ListaCNPJ"), [] { return new TForm_ListaCNPJ; });
}

}  // namespace cv::tax::icms
