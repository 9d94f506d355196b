/*
 * Extends the common report window with a remembered printer choice, a client picker and query
 * helpers that take their broker as an argument. The "Configurar" button stores a choice in
 * m_impressora, and comImpressora later merges it into the settings of a report. The picker keeps
 * the chosen client in m_cliente and mirrors it in two read-only edits. Derived screens opt in to
 * the button and the picker by calling adicionaConfigurar and painelDoCliente.
 */
#include "delivery/reports/TelaDeResumo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace cv::delivery {

TelaDeResumo::TelaDeResumo(const char *nome, const QString &titulo, remote::ConnectionBroker *licenca,
                           remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeComprovantes(nome, titulo, licenca, operacional, parent)
{
}

// Meant to be called once per screen, since each call adds another button.
void TelaDeResumo::adicionaConfigurar()
{
    BitBtn_Configurar = new QPushButton(QStringLiteral("Configurar"), this);
    BitBtn_Configurar->setObjectName(QStringLiteral("BitBtn_Configurar"));
    if (auto *barra = BitBtn_Ajuda->parentWidget()->layout()) {
        // Looks through the window's layout for the nested row that holds "Ajuda" and inserts at
        // that button's index, so "Configurar" stands just before it. Items that are plain widgets
        // have no layout and fail the cast harmlessly.
        for (int i = 0; i < barra->count(); ++i)
            if (auto *botoes = qobject_cast<QHBoxLayout *>(barra->itemAt(i)->layout()); botoes && botoes->indexOf(BitBtn_Ajuda) >= 0)
                botoes->insertWidget(botoes->indexOf(BitBtn_Ajuda), BitBtn_Configurar);
    }
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] {
        // This job serves for the set-up alone and starts from the previous choice. If the set-up
        // is cancelled, the earlier choice and m_configurada stay as they were.
        print::TextJob job(m_impressora);
        if (job.setup()) {
            m_impressora = job.settings();
            m_configurada = true;
        }
    });
}

// Takes over the destination and the copies; pitch, page size and titles remain the report's own.
// Until a set-up has been accepted, s comes back unchanged.
print::TextSettings TelaDeResumo::comImpressora(print::TextSettings s) const
{
    if (m_configurada) {
        s.queue = m_impressora.queue;
        s.rawFile = m_impressora.rawFile;
        s.systemPrinter = m_impressora.systemPrinter;
        s.pdfFile = m_impressora.pdfFile;
        s.copies = m_impressora.copies;
    }
    return s;
}

// Both edits are read-only, so the client shown changes through escolheCliente and cannot be typed
// in.
QWidget *TelaDeResumo::painelDoCliente(const QString &rotulo)
{
    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Panel_Cliente"));
    auto *l = new QHBoxLayout(painel);
    l->setContentsMargins(0, 0, 0, 0);
    SpeedButton_Cliente = new QToolButton(painel);
    SpeedButton_Cliente->setObjectName(QStringLiteral("SpeedButton_Cliente"));
    SpeedButton_Cliente->setText(QStringLiteral("..."));
    SpeedButton_Cliente->setToolTip(QStringLiteral("Clique aqui para localizar o Cliente"));
    DBEdit_Cnpj = new QLineEdit(painel);
    DBEdit_Cnpj->setObjectName(QStringLiteral("DBEdit_Cnpj"));
    DBEdit_Cnpj->setReadOnly(true);
    DBEdit_RazaoSocial = new QLineEdit(painel);
    DBEdit_RazaoSocial->setObjectName(QStringLiteral("DBEdit_RazaoSocial"));
    DBEdit_RazaoSocial->setReadOnly(true);
    DBEdit_RazaoSocial->setMinimumWidth(280);
    l->addWidget(SpeedButton_Cliente);
    l->addWidget(DBEdit_Cnpj);
    l->addWidget(DBEdit_RazaoSocial, 1);
    campo(rotulo, painel);
    connect(SpeedButton_Cliente, &QToolButton::clicked, this, [this] {
        escolheCliente(shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")));
    });
    return painel;
}

// A blank code keeps the current client, so a search that returns nothing changes nothing. A code
// that is not found, or a failed query, clears both the client and the edits.
void TelaDeResumo::escolheCliente(const QString &cnpj)
{
    const QString c = cnpj.left(20).trimmed();
    if (c.isEmpty())
        return;
    const data::DataPacket p =
        consulta(m_operacional, {QString::fromUtf8(resumos::consultas::Cliente), {data::Param{QStringLiteral("Cnpj"), c}}});
    m_cliente = {};
    if (!p.rows.isEmpty()) {
        const resumos::LinhaDoPacote l(p, p.rows.first());
        // The values are assigned by position, so their order must match the member order of
        // m_cliente's type.
        m_cliente = {l.texto("Cnpj"), l.texto("RazaoSocial"), l.texto("TipoDeEndereco"), l.texto("Endereco"), l.texto("Numero"),
                     l.texto("Cidade"), l.texto("Uf")};
    }
    DBEdit_Cnpj->setText(m_cliente.cnpj);
    DBEdit_RazaoSocial->setText(m_cliente.razaoSocial);
}

// Differs from abreSelecao in that the caller supplies the text shown for an empty result.
bool TelaDeResumo::abre(data::ClientDataSet &ds, remote::ConnectionBroker *broker, const resumos::Selecao &s, const QString &espera,
                        const QString &vazio)
{
    ds.setRemoteServer(broker);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!shell::AbreConsulta(ds, s.sql, s.params, espera))
        return false;
    if (ds.isEmpty()) {
        ui::showMessage(vazio);
        return false;
    }
    ProgressBar_Progresso->setValue(0);
    ProgressBar_Progresso->setMaximum(ds.recordCount());
    return true;
}

// Returns the packet by value, so it outlives the local dataset. A failed query gives an empty
// packet, the same as one without rows.
data::DataPacket TelaDeResumo::consulta(remote::ConnectionBroker *broker, const resumos::Selecao &s)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(broker);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!shell::AbreConsulta(ds, s.sql, s.params))
        return {};
    return ds.data();
}

// The parameter name P0 must match the placeholder in the SQL constant. After a failed query,
// enderecoDaFilial receives an empty packet.
resumos::EnderecoDaFilial TelaDeResumo::enderecoDe(remote::ConnectionBroker *broker, const QString &filial)
{
    return resumos::enderecoDaFilial(
        consulta(broker, {QString::fromUtf8(resumos::consultas::EnderecoDaFilial), {data::Param{QStringLiteral("P0"), filial}}}));
}

} // namespace cv::delivery
