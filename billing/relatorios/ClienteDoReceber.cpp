/*
 * Lets a report cover all clients or a single one, with a row of controls that appears when the
 * box is unchecked. Unchecking also clicks the look-up button, and pesquisa then loads the chosen
 * client into the dataset, which is where escolhido gets its answer. The edit mask carries state
 * between methods: pesquisa removes it to show the picked number, sai checks for that, and
 * eventFilter puts it back when the box is entered again.
 */
#include "billing/relatorios/ClienteDoReceber.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv::billing::relatorios {

ClienteDoReceber::ClienteDoReceber(QWidget *tela, QFormLayout *criterios, remote::ConnectionBroker *licenca, const QString &legenda)
    : QObject(tela), m_criterios(criterios)
{
    CheckBox_Cliente = new QCheckBox(legenda, tela);
    CheckBox_Cliente->setObjectName(QStringLiteral("CheckBox_Cliente"));
    CheckBox_Cliente->setChecked(true);
    criterios->addRow(QStringLiteral("Cliente"), CheckBox_Cliente);
    linha = new QWidget(tela);
    auto *l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    Label_CCusto = new QLabel(QString::fromUtf8("Razão Social"), linha);
    Label_CCusto->setObjectName(QStringLiteral("Label_CCusto"));
    MaskEdit_CnpjRem = new ui::MaskEdit(linha);
    MaskEdit_CnpjRem->setObjectName(QStringLiteral("MaskEdit_CnpjRem"));
    MaskEdit_CnpjRem->setEditMask(QLatin1String(ui::masks::Cnpj));
    MaskEdit_CnpjRem->setCnpjCpf(true);
    MaskEdit_CnpjRem->setToolTip(QStringLiteral("Informe o Cnpj do Remetente"));
    Edit_DescricaoCCusto = new QLineEdit(linha);
    Edit_DescricaoCCusto->setObjectName(QStringLiteral("Edit_DescricaoCCusto"));
    Edit_DescricaoCCusto->setReadOnly(true);
    Edit_DescricaoCCusto->setMinimumWidth(280);
    BitBtn_ClienteRem = new QPushButton(QStringLiteral("..."), linha);
    BitBtn_ClienteRem->setObjectName(QStringLiteral("BitBtn_ClienteRem"));
    BitBtn_ClienteRem->setFixedWidth(28);
    CheckBox_Base = new QCheckBox(QStringLiteral("Utilizar Base de CNPJ"), linha);
    CheckBox_Base->setObjectName(QStringLiteral("CheckBox_Base"));
    l->addWidget(Label_CCusto);
    l->addWidget(MaskEdit_CnpjRem);
    l->addWidget(BitBtn_ClienteRem);
    l->addWidget(Edit_DescricaoCCusto, 1);
    l->addWidget(CheckBox_Base);
    criterios->addRow(QString(), linha);
    ClientDataSet_Cliente = registers::novoDataSet(tela, "ClientDataSet_Cliente", licenca, QStringLiteral("DataSetProvider_Geral"),
                                                   QLatin1String(consultas::ClienteDoRelatorioDeReceber));
    connect(CheckBox_Cliente, &QCheckBox::toggled, this, [this](bool t) {
        mostra(!t);
        if (!t)
            BitBtn_ClienteRem->click();
    });
    connect(BitBtn_ClienteRem, &QPushButton::clicked, this, &ClienteDoReceber::pesquisa);
    connect(MaskEdit_CnpjRem, &QLineEdit::editingFinished, this, &ClienteDoReceber::sai);
    MaskEdit_CnpjRem->installEventFilter(this);
    // The box was checked before its signal was connected, so the handler has not run yet and the
    // row has to be hidden here.
    mostra(false);
}

bool ClienteDoReceber::todos() const { return CheckBox_Cliente->isChecked(); }

QString ClienteDoReceber::escolhido() const
{
    // Until pesquisa first opens it the dataset is inactive, so that is tested before its rows.
    // Typing in the box does not change this result, since sai runs no query.
    return ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEmpty()
               ? ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed()
               : QString();
}

void ClienteDoReceber::mostra(bool m) { m_criterios->setRowVisible(linha, m); }

bool ClienteDoReceber::eventFilter(QObject *o, QEvent *e)
{
    // entering the CNPJ starts it again in the CNPJ mask
    if (o == MaskEdit_CnpjRem && e->type() == QEvent::FocusIn) {
        MaskEdit_CnpjRem->setEditMask(QLatin1String(ui::masks::Cnpj));
        MaskEdit_CnpjRem->clear();
    }
    // The event is passed on to the base class, which does not consume it, so the box still gets
    // its focus normally.
    return QObject::eventFilter(o, e);
}

void ClienteDoReceber::pesquisa()
{
    const QString cnpj = shell::ConsultaClienteBasica(QString(), QString(), QString()).trimmed();
    // An empty choice leaves the earlier client, its dataset and both boxes as they were.
    if (cnpj.isEmpty())
        return;
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->setParam(QStringLiteral("P0"), cnpj);
    try {
        ClientDataSet_Cliente->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // The mask is removed first, so that a number of either length, CPF or CNPJ, is shown as the
    // look-up returned it.
    MaskEdit_CnpjRem->setEditMask(QString());
    MaskEdit_CnpjRem->setText(cnpj);
    Edit_DescricaoCCusto->setText(ClientDataSet_Cliente->isEmpty() ? QString()
                                                                   : ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed());
    if (foco)
        foco->setFocus();
}

void ClienteDoReceber::sai()
{
    // A null mask means the text was placed by pesquisa and not typed, so there is no typing to
    // finish.
    if (!MaskEdit_CnpjRem->editMask().isNull())
        MaskEdit_CnpjRem->finishTyping();
    // A blank box sends the focus to the look-up button; otherwise it moves on to foco, which is
    // optional and may be null.
    if (MaskEdit_CnpjRem->value().trimmed().isEmpty())
        BitBtn_ClienteRem->setFocus();
    else if (foco)
        foco->setFocus();
}

} // namespace cv::billing::relatorios
