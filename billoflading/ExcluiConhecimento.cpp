/*
 * Builds the bill deletion screen and runs the deletion as a chain of checks that stops at the
 * first failure. The typed control number is normalised and written back to its field first,
 * because the two lookups read their keys from the fields and not from arguments. The bill must
 * exist and must not be invoiced yet; then the user confirms and the access server is asked to
 * delete it. Lookups and deletion go through the broker that acesso() resolves, and one dataset is
 * refilled for each lookup.
 */
#include "billoflading/ExcluiConhecimento.h"

#include "billoflading/ConsultasDasOperacoes.h"
#include "billoflading/OperacoesCtrcVantorel.h"
#include "billoflading/PorNumeroRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billoflading {

TForm_ExcluiConhecimento::TForm_ExcluiConhecimento(remote::ConnectionBroker *acesso, QWidget *parent)
    : QWidget(parent), m_acesso(acesso)
{
    setObjectName(QStringLiteral("Form_ExcluiConhecimento"));
    setWindowTitle(QString::fromUtf8("Exclusão de Conhecimento"));
    // Closing the screen destroys it together with its child widgets and dataset, so a caller must
    // not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(460, 140);
    ClientDataSet_Geral = new data::ClientDataSet(this);
    ClientDataSet_Geral->setObjectName(QStringLiteral("ClientDataSet_Geral"));
    ClientDataSet_Geral->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    dxBarButton_Excluir = new QPushButton(QStringLiteral("Excluir"));
    dxBarButton_Excluir->setObjectName(QStringLiteral("dxBarButton_Excluir"));
    barra->addWidget(dxBarButton_Excluir);
    barra->addWidget(new QPushButton(QStringLiteral("Ajuda")));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setShortcut(Qt::Key_Escape);
    barra->addWidget(fechar);
    barra->addStretch();
    raiz->addLayout(barra);
    auto *campos = new QHBoxLayout;
    campos->addWidget(new QLabel(QStringLiteral("Filial / Controle")));
    // The branch starts as the configured one but stays editable, and the lookups and the deletion
    // use whatever the field holds.
    Edit_Filial = new QLineEdit(shell::Config().Filial);
    Edit_Filial->setObjectName(QStringLiteral("Edit_Filial"));
    Edit_Filial->setMaximumWidth(40);
    Edit_Controle = new QLineEdit;
    Edit_Controle->setObjectName(QStringLiteral("Edit_Controle"));
    campos->addWidget(Edit_Filial);
    campos->addWidget(Edit_Controle, 1);
    raiz->addLayout(campos);
    raiz->addStretch();
    connect(dxBarButton_Excluir, &QPushButton::clicked, this, &TForm_ExcluiConhecimento::Excluir);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
}

// The access server's socket is the login's; it is reached only when the screen is used.
remote::ConnectionBroker *TForm_ExcluiConhecimento::acesso()
{
    // The answer replaces the stored pointer, so a later call starts from the broker already
    // resolved.
    m_acesso = brokerDaTela(m_acesso, QStringLiteral("Acesso"));
    return m_acesso;
}

// Tells whether a statement finds a row for the bill on the screen. The statement must take its
// key from the parameters FilialLancamento and Controle.
bool TForm_ExcluiConhecimento::temLinha(const char *sql)
{
    // The dataset still carries the previous lookup's setup, so it is closed before the new
    // statement and keys go in.
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setRemoteServer(acesso());
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(sql));
    ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), Edit_Filial->text());
    ClientDataSet_Geral->setParam(QStringLiteral("Controle"), Edit_Controle->text());
    ClientDataSet_Geral->open();
    // The answer is taken while the dataset is open, and the rows are then let go.
    const bool tem = !ClientDataSet_Geral->isEmpty();
    ClientDataSet_Geral->close();
    return tem;
}

// The statements are the server's, in one transaction: a failure leaves the bill whole.
void TForm_ExcluiConhecimento::Excluir()
{
    const std::optional<QString> controle = numeroDigitado(Edit_Controle->text().trimmed(), LarguraDoControle);
    if (!controle) {
        ui::showMessage(QString::fromUtf8("Utilize apenas números para este campo!"));
        Edit_Controle->setFocus();
        return;
    }
    // This must come before the first temLinha, which binds the text of this field and not the
    // local value.
    Edit_Controle->setText(*controle);
    if (!temLinha(operacoes::SqlCtrcExiste)) {
        ui::showMessage(QString::fromUtf8("Conhecimento não Cadastrado!"));
        Edit_Controle->setFocus();
        return;
    }
    // Asked after the existence check, so that an unknown number gets its own message and this one
    // is left for bills already invoiced.
    if (temLinha(operacoes::SqlContaReceberDoCtrc)) {
        ui::showMessage(QString::fromUtf8("Este Conhecimento já esta Faturado e não poderá ser Excluido!"));
        Edit_Controle->setFocus();
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja Escluir o Controle ") + Edit_Filial->text() + u'/' + *controle + u'?'))
        return;
    try {
        acesso()->appServer().call(QStringLiteral("ExcluiConhecimento"), {Edit_Filial->text(), *controle});
    } catch (const data::RemoteError &e) {
        // a refusal says why (a CT-e SEFAZ holds); any other failure gets the screen's own text
        ui::showMessage(e.code() == QLatin1String("refused") ? e.message()
                                                             : QString::fromUtf8("Houve um Erro na tentativa de Exclusão deste Conhecimento!"));
        return;
    }
    // Reached only when the server call came back without an error; the fields keep their text.
    ui::showMessage(QString::fromUtf8("Conhecimento Excluido com Sucesso!"));
}

} // namespace cv::billoflading
