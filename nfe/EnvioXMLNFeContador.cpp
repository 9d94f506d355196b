/*
 * Lets the user choose a period, asks the server how much NF-e XML it holds, and then has the
 * server send it to the accountant. Both remote calls take the same two dates, and what comes back
 * is counts and a size, so no XML passes through this screen. Sending repeats the summary first,
 * and its count decides whether the question is asked at all. Remote errors are shown as messages
 * and end the action without closing the screen.
 */
#include "nfe/EnvioXMLNFeContador.h"

#include "invoices/NFSaidaImpressao.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::nfe {

// Without a broker the screen uses the logistics broker of the invoices module, which is how the
// screen registry opens it. The broker is kept as a plain pointer and is not deleted here.
TForm_EnvioXMLNFeContador::TForm_EnvioXMLNFeContador(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(logistica ? logistica : &invoices::BrokerDaLogistica())
{
    setObjectName(QStringLiteral("Form_EnvioXMLNFeContador"));
    setWindowTitle(QString::fromUtf8("Envio da NF-e (Nota Fiscal Eletrônica) para a Contabilidade"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    auto *periodo = new QHBoxLayout;
    const QDate hoje = QDate::currentDate();
    // The period opens as the current month so far: on 17 May it reads 1 May to 17 May.
    DateEdit_Inicio = new ui::DateEdit(QDate(hoje.year(), hoje.month(), 1), this);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new ui::DateEdit(hoje, this);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    periodo->addWidget(new QLabel(QString::fromUtf8("Período de"), this));
    periodo->addWidget(DateEdit_Inicio);
    periodo->addWidget(new QLabel(QString::fromUtf8("até"), this));
    periodo->addWidget(DateEdit_Fim);
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    periodo->addWidget(BitBtn_Pesquisar);
    periodo->addStretch();
    raiz->addLayout(periodo);
    Label_Resumo = new QLabel(this);
    Label_Resumo->setObjectName(QStringLiteral("Label_Resumo"));
    Label_Resumo->setMinimumHeight(60);
    Label_Resumo->setWordWrap(true);
    raiz->addWidget(Label_Resumo);
    auto *acoes = new QHBoxLayout;
    BitBtn_Enviar = new QPushButton(QStringLiteral("&Enviar para a Contabilidade"), this);
    BitBtn_Enviar->setObjectName(QStringLiteral("BitBtn_Enviar"));
    // Stays disabled until a search finds at least one file.
    BitBtn_Enviar->setEnabled(false);
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    acoes->addWidget(BitBtn_Enviar);
    acoes->addStretch();
    acoes->addWidget(BitBtn_Fechar);
    raiz->addLayout(acoes);
    raiz->addStretch();
    resize(560, 200);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_Enviar, &QPushButton::clicked, this, &TForm_EnvioXMLNFeContador::Enviar);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// The server fills the count and the size through the two reference arguments. On a remote error
// the label, the stored count and the button keep their earlier state, and false stops a send in
// progress.
bool TForm_EnvioXMLNFeContador::Pesquisar()
{
    int quantidade = 0;
    qint64 tamanho = 0;
    try {
        m_logistica->appServer().call(QStringLiteral("ResumoXmlNFeContador"), {DateEdit_Inicio->date(), DateEdit_Fim->date(),
                                                                              remote::Arg::ref(quantidade), remote::Arg::ref(tamanho)});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    m_quantidade = quantidade;
    // The size arrives in bytes and is shown in KB with one decimal: 1536 bytes become 1.5.
    Label_Resumo->setText(quantidade == 0 ? QString::fromUtf8("Não há NF-e autorizada ou cancelada no período.")
                                          : QString::fromUtf8("%1 arquivo(s) XML de NF-e autorizadas e canceladas; arquivo compactado de %2 KB.")
                                                .arg(quantidade)
                                                .arg(text::formatFloat(u"###,##0.0", double(tamanho) / 1024.0)));
    BitBtn_Enviar->setEnabled(quantidade > 0);
    return quantidade > 0;
}

void TForm_EnvioXMLNFeContador::Enviar()
{
    // Searching again makes the question match the dates now in the edits, which may have changed
    // since the last search. Nothing found, or an error, ends here.
    if (!Pesquisar())
        return;
    if (!ui::askYesNo(QString::fromUtf8("Enviar %1 arquivo(s) XML para a Contabilidade?").arg(m_quantidade)))
        return;
    try {
        // The number reported afterwards is the one this call returns, not the count from the
        // summary.
        const int enviados =
            m_logistica->appServer().call(QStringLiteral("EnviaXmlNFeContador"), {DateEdit_Inicio->date(), DateEdit_Fim->date()}).toInt();
        ui::showMessage(QString::fromUtf8("%1 arquivo(s) XML enviados para a Contabilidade.").arg(enviados));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void registraTelaEnvioXMLNFeContador()
{
    // The factory passes no arguments, so the screen takes the default broker and has no parent.
    ui::registerScreen(QStringLiteral("TForm_EnvioXMLNFeContador"), [] { return new TForm_EnvioXMLNFeContador; });
}

} // namespace cv::nfe
