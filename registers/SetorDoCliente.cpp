/*
 * Shows the clients that have a delivery sector of their own and lets the user give a client a
 * sector or take it away. Moving through the list fills the two labels, while the key check and
 * the sector look-up fill them during an edit. Nothing is written by posting the list itself:
 * beforePost calls gravaSetor and then aborts, and beforeDelete calls retiraSetor, so both writes
 * go through the server method GravarSetorDoCliente. The sector must be picked before confirming,
 * because gravaSetor reads it from the three public strings and not from the record.
 */
#include "registers/SetorDoCliente.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/ClienteRegras.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/ConsultaSetor.h"

#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace cv::registers {

using cv::data::ClientDataSet;
using data::Param;

namespace {

// Cnpj is the only edit field built from the configuration; the name and the sector are labels
// that the constructor adds to the same page.
cv::ui::RegisterConfig configuracaoSetorDoCliente(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_ClienteEspecial");
    c.caption = QStringLiteral("Cadastro de Clientes Especiais");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Lista"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_Geral");
    // A null CodigoDoSetor fails the <> comparison too, so clients without a sector stay out of
    // the list. TipoDeSetor is not selected, which is why the scroll handler looks the sector up
    // without a type.
    c.commandText = QStringLiteral("Select Cnpj, RazaoSocial, CodigoDoSetor, CodigoDaCidade From CLIENTE where CodigoDoSetor <> ''");
    c.captions.consulta = QStringLiteral("  Consulta ");
    c.captions.cadastro = QStringLiteral("Manutenção");
    // Both flags are off because the hooks in the constructor do the writing. A delete on this
    // screen means emptying the sector of the client, not removing the client.
    c.applyAfterPost = false;
    c.applyAfterDelete = false;
    c.deleteQuestion = QStringLiteral("Deseja retirar o setor deste cliente?");
    c.columns = {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 140, {}}, {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 320, {}}};
    c.fields = {campo("Cnpj", "Cnpj")};
    return c;
}

} // namespace

// The connection is resolved twice because the base class is built before m_operacional is
// initialised, so the member cannot be used in the first call.
TForm_ClienteEspecial::TForm_ClienteEspecial(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoSetorDoCliente(conexao(operacional, Servidor::Operacional)), parent),
      m_operacional(conexao(operacional, Servidor::Operacional))
{
    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    Label_RazaoSocial = new QLabel(editPage());
    Label_RazaoSocial->setObjectName(QStringLiteral("Label_RazaoSocial"));
    Label_Setor = new QLabel(editPage());
    Label_Setor->setObjectName(QStringLiteral("Label_Setor"));
    auto *cliente = new QPushButton(QStringLiteral("..."), editPage());
    cliente->setObjectName(QStringLiteral("BitBtn_Cliente"));
    auto *setor = new QPushButton(QStringLiteral("..."), editPage());
    setor->setObjectName(QStringLiteral("BitBtn_Setor"));
    if (form) {
        form->addRow(QString(), cliente);
        form->addRow(QStringLiteral("Razão Social"), Label_RazaoSocial);
        form->addRow(QStringLiteral("Setor"), Label_Setor);
        form->addRow(QString(), setor);
    }
    connect(cliente, &QPushButton::clicked, this, &TForm_ClienteEspecial::BitBtn_ClienteClick);
    connect(setor, &QPushButton::clicked, this, &TForm_ClienteEspecial::BitBtn_SetorClick);
    if (auto *cnpj = control(QStringLiteral("Cnpj")))
        cnpj->installEventFilter(this);
    consultaCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); };
    selecionaSetor = [this] { return shell::SelecionaSetor(m_operacional); };

    ClientDataSet *ds = dataSet();
    // Refreshes mask and labels for the record moved to. It does nothing during an edit, so it
    // does not overwrite labels set by the key check or the sector look-up.
    ds->afterScroll = [this](ClientDataSet &d) {
        if (d.isEmpty() || d.isEditing())
            return;
        const QString cnpj = d.fieldByName(QStringLiteral("Cnpj"))->asString();
        // A formatted CNPJ such as 12.345.678/0001-90 has its slash at index 10, while
        // 123.456.789-09 has a digit there. The size test comes first because at(10) needs at
        // least 11 characters; shorter keys get the CPF mask.
        if (auto *e = qobject_cast<cv::ui::DBEdit *>(control(QStringLiteral("Cnpj"))))
            e->setEditMask(QString::fromLatin1(cnpj.size() >= 11 && cnpj.at(10) == u'/' ? MascaraCnpj : MascaraCpf));
        Label_RazaoSocial->setText(d.fieldByName(QStringLiteral("RazaoSocial"))->asString());
        Label_Setor->setText(nomeDoSetor(d.fieldByName(QStringLiteral("CodigoDoSetor"))->asString(),
                                         d.fieldByName(QStringLiteral("CodigoDaCidade"))->asString()));
    };
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (auto *e = qobject_cast<cv::ui::DBEdit *>(control(QStringLiteral("Cnpj"))))
            e->setEditMask(QString::fromLatin1(MascaraCnpj));
        Label_RazaoSocial->clear();
        // Forgetting the last key makes a key typed again in the new record go back to the server,
        // which refills the name label cleared above.
        m_chaveChecada.clear();
    });
    // The write is the server's; the list keeps what it showed.
    ds->beforePost = [this](ClientDataSet &) {
        // The order matters: abortOperation leaves this handler, so a call placed after it would
        // not run.
        gravaSetor();
        data::abortOperation();
    };
    if (auto *salvar = button(QStringLiteral("ToolButton_Salvar")))
        connect(salvar, &QToolButton::clicked, this, [this] {
            // The aborted post leaves the record in edit state, so the edit is closed here by
            // cancelling it. An unknown key has cleared Label_RazaoSocial, and then the record
            // stays open for correction.
            if (dataSet()->isEditing() && !Label_RazaoSocial->text().isEmpty()) {
                dataSet()->cancel();
                habilitaBotoes(true);
            }
        });
    ds->beforeDelete = [this](ClientDataSet &) { retiraSetor(); };
}

bool TForm_ClienteEspecial::eventFilter(QObject *watched, QEvent *event)
{
    // The check runs before the control handles the focus-out itself, and the event is still
    // passed on to the base class.
    if (event->type() == QEvent::FocusOut && watched == control(QStringLiteral("Cnpj")))
        Edit_CnpjExit();
    return RegisterScreen::eventFilter(watched, event);
}

// Returns the Bairro of the first matching sector, or an empty string when none matches or the
// server reports an error. A failed look-up therefore blanks the label instead of interrupting the
// scroll. The type narrows the search only when it is given.
QString TForm_ClienteEspecial::nomeDoSetor(const QString &codigo, const QString &cidade, const QString &tipo) const
{
    QString sql = QStringLiteral("Select Bairro from setor where CodigoDoSetor = :P0 and CodigoDaCidade = :P1");
    data::Params p{Param{QStringLiteral("P0"), codigo}, Param{QStringLiteral("P1"), cidade}};
    if (!tipo.isEmpty()) {
        sql += QStringLiteral(" and TipoDeSetor = :P2");
        p << Param{QStringLiteral("P2"), tipo};
    }
    try {
        const data::DataPacket r = consulta(m_operacional, sql, p);
        return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString();
    } catch (const data::RemoteError &) {
        return {};
    }
}

bool TForm_ClienteEspecial::Edit_CnpjExit()
{
    ClientDataSet *ds = dataSet();
    // Leaving the field while only browsing counts as valid and costs no query.
    if (!ds->isEditing())
        return true;
    // Moves the typed text into the field first; otherwise the check below could read the previous
    // key.
    if (auto *c = cv::ui::DataControl::of(control(QStringLiteral("Cnpj"))))
        c->commit();
    const QString chave = ds->fieldByName(QStringLiteral("Cnpj"))->asString();
    // the same key is told about once, however many times the field is left
    if (chave == m_chaveChecada)
        return m_chaveExiste;
    m_chaveChecada = chave;
    const data::DataPacket r = consulta(m_operacional, QStringLiteral("select RazaoSocial from cliente where cnpj = :cnpj"),
                                        {Param{QStringLiteral("cnpj"), chave}});
    m_chaveExiste = !r.rows.isEmpty();
    if (r.rows.isEmpty()) {
        Label_RazaoSocial->clear();
        ui::showMessage(QStringLiteral("Cliente não existe!"));
        if (auto *w = control(QStringLiteral("Cnpj")))
            w->setFocus();
        return false;
    }
    Label_RazaoSocial->setText(r.rows.first().value(0).toString());
    return true;
}

void TForm_ClienteEspecial::BitBtn_ClienteClick()
{
    if (!dataSet()->isEditing())
        return;
    const QString cnpj = consultaCliente();
    if (cnpj.isEmpty())
        return;
    dataSet()->fieldByName(QStringLiteral("Cnpj"))->setValue(cnpj);
    // Setting the key from code causes no focus-out, so the check is called directly to fill the
    // name.
    Edit_CnpjExit();
}

void TForm_ClienteEspecial::BitBtn_SetorClick()
{
    const QString s = selecionaSetor();
    // The answer has fixed widths: 6 characters of code, 6 of city, 3 of type. "12    3456  A  "
    // gives "12", "3456" and "A". An empty answer empties all three strings and the label, since
    // mid past the end yields an empty string.
    codigoDoSetor = s.mid(0, 6).trimmed();
    codigoDaCidade = s.mid(6, 6).trimmed();
    tipoDeSetor = s.mid(12, 3).trimmed();
    Label_Setor->setText(s.isEmpty() ? QString() : nomeDoSetor(codigoDoSetor, codigoDaCidade, tipoDeSetor));
}

void TForm_ClienteEspecial::gravaSetor()
{
    // a key that is no client is refused before anything is written
    if (!Edit_CnpjExit())
        return;
    try {
        // The server method takes key, type, code and city, an order different from the code,
        // city, type of the look-up string.
        m_operacional->appServer().call(QStringLiteral("GravarSetorDoCliente"),
                                        {dataSet()->fieldByName(QStringLiteral("Cnpj"))->asString(), tipoDeSetor, codigoDoSetor, codigoDaCidade});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_ClienteEspecial::retiraSetor()
{
    const QString cnpj = dataSet()->fieldByName(QStringLiteral("Cnpj"))->asString();
    try {
        // Same method as for saving, with type, code and city empty, which takes the sector off
        // the client.
        m_operacional->appServer().call(QStringLiteral("GravarSetorDoCliente"), {cnpj, QString(), QString(), QString()});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        // Stops the delete after a server error, so the row stays in the list; on success the
        // handler returns and the delete goes on.
        data::abortOperation();
    }
}

} // namespace cv::registers
