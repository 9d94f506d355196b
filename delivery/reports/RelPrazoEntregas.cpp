/*
 * Turns a branch, a month and a year into a table of emission days and previews it as a page
 * report. Imprimir checks the year, opens the selection, converts the rows and counts them into
 * m_dias, which feeds the print window. A bad year, a failed selection or an empty one returns
 * before m_dias is assigned, so dias() then still gives the table of the previous run.
 */
#include "delivery/reports/RelPrazoEntregas.h"

#include "delivery/reports/ConsultasDeComprovantes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>

namespace cv::delivery {

namespace cp = comprovantes;

// The report is a member built from the heading and the days, so it lives exactly as long as this
// window.
TForm_RelPrazoEntregasImpressao::TForm_RelPrazoEntregasImpressao(const cp::CabecalhoDoPrazo &c, const QList<cp::DiaDoPrazo> &dias,
                                                                 QWidget *parent)
    : QWidget(parent), m_relatorio(c, dias)
{
    setObjectName(QStringLiteral("Form_RelPrazoEntregasImpressao"));
    setWindowTitle(QStringLiteral("Relatorio de Prazo de Entregas"));
}

TForm_RelPrazoEntregas::TForm_RelPrazoEntregas(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                               QWidget *parent)
    : TelaDeComprovantes("Form_RelPrazoEntregas", QStringLiteral("Relatorio P.de Entrega"), licenca, operacional, parent)
{
    BitBtn_Fechar->setText(QStringLiteral("Fechar"));
    BitBtn_Ajuda->setText(QString());
    BitBtn_Ajuda->setEnabled(false);
    cxComboBox_Filiais = campo(QStringLiteral("Filial"), combo("cxComboBox_Filiais"));
    cxComboBox_Mes = campo(QString::fromUtf8("Mês"), combo("cxComboBox_Mes"));
    cxMaskEdit_Ano = campo(QStringLiteral("Ano"), new QLineEdit(this));
    cxMaskEdit_Ano->setObjectName(QStringLiteral("cxMaskEdit_Ano"));
    // The mask keeps out anything but digits, yet text() can still be shorter than four: typing 19
    // gives "19", which anoDoPrazo turns down in Imprimir.
    cxMaskEdit_Ano->setInputMask(QStringLiteral("9999"));
    cxComboBox_Mes->addItems(cp::mesesDoPrazo());
    cxComboBox_Filiais->addItems(filiais(QStringLiteral("-")));
    cxComboBox_Filiais->setCurrentIndex(0);
    cxComboBox_Filiais->installEventFilter(this);
    ProgressBar_Progresso->hide();
    resize(420, 220);
}

bool TForm_RelPrazoEntregas::eventFilter(QObject *o, QEvent *e)
{
    // A press on a list without branches brings up a message. The event then goes on to the base
    // class, so the filter does not swallow it here.
    if (o == cxComboBox_Filiais && e->type() == QEvent::MouseButtonPress && cxComboBox_Filiais->count() == 0)
        ui::showMessage(QLatin1String(cp::SelecaoVazia));
    return TelaDeComprovantes::eventFilter(o, e);
}

void TForm_RelPrazoEntregas::Imprimir()
{
    const std::optional<int> ano = cp::anoDoPrazo(cxMaskEdit_Ano->text());
    if (!ano) {
        ui::showMessage(QString::fromUtf8(cp::AnoInvalido));
        cxMaskEdit_Ano->setFocus();
        return;
    }
    data::ClientDataSet consulta;
    consulta.setObjectName(QStringLiteral("ClientDataSet_Consulta"));
    consulta.setRemoteServer(m_licenca);
    consulta.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The month is the list position plus one: January at index 0 goes as 1, December at index 11
    // as 12. The names must therefore stay in calendar order.
    const cp::Selecao s = cp::prazoDeEntregas(cxComboBox_Filiais->currentText(), cxComboBox_Mes->currentIndex() + 1, *ano);
    if (!shell::AbreConsulta(consulta, s.sql, s.params))
        return;
    if (consulta.isEmpty()) {
        ui::messageBox(QString::fromUtf8(cp::SemDados), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::None);
        return;
    }
    ProgressBar_Progresso->show();
    ProgressBar_Progresso->setMaximum(consulta.recordCount());
    ProgressBar_Progresso->setValue(0);
    const QList<cp::ConhecimentoDoPrazo> bills = cp::conhecimentosDoPrazo(consulta.data());
    m_dias = cp::contaPrazos(bills);
    ProgressBar_Progresso->setValue(ProgressBar_Progresso->maximum());
    // Lets the filled bar be painted before the preview takes over.
    QCoreApplication::processEvents();

    // A local window, destroyed when Imprimir returns, so preview() must have finished with the
    // report by then.
    TForm_RelPrazoEntregasImpressao impressao({cxComboBox_Filiais->currentText(), cxComboBox_Mes->currentText(),
                                               cxMaskEdit_Ano->text().trimmed(), QDate::currentDate()},
                                              m_dias);
    impressao.QuickRep_Relatorio().preview();
    ProgressBar_Progresso->hide();
}

void registraTelaDePrazoDeEntregas()
{
    ui::registerScreen(QStringLiteral("TForm_RelPrazoEntregas"), [] { return new TForm_RelPrazoEntregas; });
}

} // namespace cv::delivery
