/*
 * Gathers the filters of two occurrence reports, runs their selections and hands the rows to the
 * text layouts. Both forms follow one path in Imprimir: read the widgets, fill a ClientDataSet
 * through abre, stop if that returns false, then draw inside the callback given to imprimeTexto.
 * The first form turns its widgets into a filter through filtro(), whose tests depend on how the
 * constructor filled the combo boxes. The second takes a period and a client and adds the
 * session's branch itself.
 */
#include "delivery/reports/OcorrenciasPendentes.h"

#include "delivery/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace cv::delivery {

TForm_OcoSemSolucao::TForm_OcoSemSolucao(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeResumo("Form_OcoSemSolucao", QString::fromUtf8("Relatório de Notas com Ocorrência Aguardando Solução"), licenca,
                   operacional, parent)
{
    ComboBox_Filial = campo(QStringLiteral("Filial"), combo("ComboBox_Filial"));
    DateTimePicker_Inicial = campo(QString::fromUtf8("Período               De"), campoDeData("DateTimePicker_Inicial"));
    DateTimePicker_Final = campo(QString::fromUtf8("Até"), campoDeData("DateTimePicker_Final"));
    DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-30));
    ComboBox_Tipo = campo(QStringLiteral("Ocorrência com "), combo("ComboBox_Tipo"));
    // filtro() tells pickups by position, so COLETAS has to stay at index 1; a type inserted
    // before it would change the selection without any error.
    ComboBox_Tipo->addItems({QStringLiteral("ENTREGAS"), QStringLiteral("COLETAS")});
    ComboBox_Descricao = campo(QStringLiteral("Tipo de Ocorrência"), combo("ComboBox_Descricao"));
    CheckBox_Cliente = marca("CheckBox_Cliente", QStringLiteral("Cliente"), false);
    linha(QString(), CheckBox_Cliente);
    Panel_Cliente = painelDoCliente(QString());
    // Both buttons have Panel_Cliente as parent, which is what makes Qt treat them as one
    // exclusive pair.
    RadioButton_Remetente = new QRadioButton(QStringLiteral("Remetente"), Panel_Cliente);
    RadioButton_Remetente->setObjectName(QStringLiteral("RadioButton_Remetente"));
    RadioButton_Remetente->setChecked(true);
    RadioButton_Destinatario = new QRadioButton(QString::fromUtf8("Destinatário"), Panel_Cliente);
    RadioButton_Destinatario->setObjectName(QStringLiteral("RadioButton_Destinatario"));
    Panel_Cliente->layout()->addWidget(RadioButton_Remetente);
    Panel_Cliente->layout()->addWidget(RadioButton_Destinatario);
    Panel_Cliente->hide();
    adicionaConfigurar();

    // TODAS is recognised by its text in filtro(), and the branch entries have to start with the
    // two-character code cut out there.
    ComboBox_Filial->addItem(QStringLiteral("TODAS"));
    ComboBox_Filial->addItems(filiais(QStringLiteral(" - ")));
    ComboBox_Filial->setCurrentIndex(0);
    ComboBox_Tipo->setCurrentIndex(0);
    ComboBox_Descricao->addItem(QStringLiteral("TODAS"));
    // Queried while the form is built, so a description added on the server later is not offered
    // until the form is built again.
    const data::DataPacket d = consulta(m_operacional, {QString::fromUtf8(resumos::consultas::DescricoesAguardandoSolucao), {}});
    for (const data::Row &r : d.rows)
        ComboBox_Descricao->addItem(resumos::LinhaDoPacote(d, r).texto("Descricao"));
    ComboBox_Descricao->setCurrentIndex(0);
    connect(CheckBox_Cliente, &QCheckBox::toggled, Panel_Cliente, &QWidget::setVisible);
    resize(680, 320);
}

resumos::FiltroSemSolucao TForm_OcoSemSolucao::filtro() const
{
    resumos::FiltroSemSolucao f;
    f.coletas = ComboBox_Tipo->currentIndex() == 1;
    // An entry such as "01 - CENTRO" gives "01"; TODAS becomes an empty string.
    f.filial = ComboBox_Filial->currentText() == QLatin1String("TODAS") ? QString() : ComboBox_Filial->currentText().left(2);
    f.inicio = DateTimePicker_Inicial->date();
    f.fim = DateTimePicker_Final->date();
    // Empty both when the box is clear and when it is ticked with nobody chosen, so Imprimir has
    // to look at the box itself to tell the two apart.
    f.cliente = CheckBox_Cliente->isChecked() ? cliente().cnpj : QString();
    f.destinatario = RadioButton_Destinatario->isChecked();
    // Judged by index, not by text: position 0 is TODAS, and a combo without a selection (-1) also
    // gives an empty description.
    f.descricao = ComboBox_Descricao->currentIndex() > 0 ? ComboBox_Descricao->currentText() : QString();
    return f;
}

void TForm_OcoSemSolucao::Imprimir()
{
    const resumos::FiltroSemSolucao f = filtro();
    if (CheckBox_Cliente->isChecked() && f.cliente.isEmpty()) {
        // a client box ticked without a client chosen finds nobody, not everybody
        ui::showMessage(QString::fromUtf8("Não Exitem Ocorrências aguardando solução para o Período Informado"));
        ComboBox_Filial->setFocus();
        return;
    }
    data::ClientDataSet ds;
    if (!abre(ds, m_operacional, resumos::ocorrenciasSemSolucao(f), QString::fromUtf8("Aguarde! Pesquisando Ocorrências não Solucionadas"),
              QString::fromUtf8("Não Exitem Ocorrências aguardando solução para o Período Informado"))) {
        ComboBox_Filial->setFocus();
        return;
    }
    const resumos::Periodo p{f.inicio, f.fim};
    const data::DataPacket linhas = ds.data();
    // The callback borrows locals of this method by reference, so it must not be kept beyond the
    // call. The combo's text goes to the layout in place of f.filial because the layout looks for
    // the word TODAS, which filtro() has already emptied.
    imprimeTexto(comImpressora(resumos::configuracaoSemSolucao(p)), [&](print::TextJob &job) {
        resumos::imprimeSemSolucao(job, linhas, f.coletas, ComboBox_Filial->currentText(), shell::Config().RazaoSocial, p,
                                   [this](int n) { ProgressBar_Progresso->setValue(n); });
    });
}

TForm_RelatorioOcorrenciaPorCliente::TForm_RelatorioOcorrenciaPorCliente(remote::ConnectionBroker *licenca,
                                                                         remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeResumo("Form_RelatorioOcorrenciaPorCliente", QString::fromUtf8("Relatório de Ocorrências com ReEntregas por Cliente"), licenca,
                   operacional, parent)
{
    DateEdit_Inicial = campo(QString::fromUtf8("Período :"), campoDeData("DateEdit_Inicial"));
    DateEdit_Final = campo(QString::fromUtf8("até"), campoDeData("DateEdit_Final"));
    painelDoCliente(QStringLiteral("Cliente :"));
    resize(640, 220);
}

void TForm_RelatorioOcorrenciaPorCliente::Imprimir()
{
    const resumos::Periodo p{DateEdit_Inicial->date(), DateEdit_Final->date()};
    // Read once, so the client queried and the client printed in the heading are the same.
    const resumos::ClienteDoRelatorio c = cliente();
    data::ClientDataSet ds;
    if (!abre(ds, m_operacional,
              resumos::ocorrenciasDoCliente(c.cnpj, shell::Config().Filial, p.inicio, p.fim, instalacao::clienteComFretePelaNota()),
              QString(), QString::fromUtf8("Movimento não encontrado")))
        return;
    const data::DataPacket linhas = ds.data();
    // The server's clock is asked after abre succeeds, so a search without rows costs no further
    // call.
    const QString agora = dataHoraDoServidor();
    imprimeTexto(comImpressora(resumos::configuracaoPorCliente()), [&](print::TextJob &job) {
        resumos::imprimeOcorrenciasDoCliente(job, linhas, c, agora, p, [this](int n) { ProgressBar_Progresso->setValue(n); });
    });
}

} // namespace cv::delivery
