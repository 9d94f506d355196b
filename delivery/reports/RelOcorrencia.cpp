/*
 * Has the server prepare a list of occurrences, completes each row with its invoice, vehicle,
 * driver and emission date, and prints the result as a text job. The three data sets are filled in
 * two steps: a server method receives the parameters, then the data set is opened without any, so
 * the call must come before the open and on the same broker. The occurrence list doubles as
 * storage, since escolha cuts the series and code back out of the text the constructor composed.
 * Imprimir gathers all rows before it opens the job.
 */
#include "delivery/reports/RelOcorrencia.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>

namespace cv::delivery {

namespace {

// The data set is a child of dono, which deletes it. It is returned closed, because its provider
// is to be read after Imprimir has made the matching server call.
data::ClientDataSet *conjuntoDaOcorrencia(QObject *dono, remote::ConnectionBroker *b, const char *nome, const char *provider)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(b);
    ds->setProviderName(QLatin1String(provider));
    return ds;
}

} // namespace

TForm_RelOcorrencia::TForm_RelOcorrencia(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeResumo("Form_RelOcorrencia", QString::fromUtf8("Relatório Diária de Ocorrência"), licenca, operacional, parent)
{
    // The broker given here must be the one Imprimir calls the matching method on: m_operacional
    // for the occurrence list, m_licenca for the invoice and the driver.
    ClientDataSet_RelOcorrencia = conjuntoDaOcorrencia(this, m_operacional, "ClientDataSet_RelOcorrencia", resumos::ProviderRelOcorrencia);
    ClientDataSet_ConsultaNota = conjuntoDaOcorrencia(this, m_licenca, "ClientDataSet_ConsultaNota", resumos::ProviderConsultaNota);
    ClientDataSet_ConsultaMotorista =
        conjuntoDaOcorrencia(this, m_licenca, "ClientDataSet_ConsultaMotorista", resumos::ProviderConsultaMotorista);
    ComboBox_Filial = campo(QStringLiteral("Filial"), combo("ComboBox_Filial"));
    DateTimePicker_Inicial = campo(QString::fromUtf8("Período de"), campoDeData("DateTimePicker_Inicial"));
    DateTimePicker_Final = campo(QString::fromUtf8("até"), campoDeData("DateTimePicker_Final"));
    ComboBox_Ocorrencia = campo(QString::fromUtf8("Ocorrência"), combo("ComboBox_Ocorrencia"));
    MaskEdit_Placa = new ui::MaskEdit(this);
    MaskEdit_Placa->setObjectName(QStringLiteral("MaskEdit_Placa"));
    MaskEdit_Placa->setEditMask(QLatin1String(ui::masks::Placa));
    MaskEdit_Placa->setUpperCase(true);
    MaskEdit_Placa->setToolTip(QString::fromUtf8("Informe a Placa do Veículo somente quando quiser apenas esta Placa"));
    campo(QString::fromUtf8("Placa veículo"), MaskEdit_Placa);
    Label_Aguarde = new QLabel(QStringLiteral("Aguarde! Processando..."), this);
    Label_Aguarde->setObjectName(QStringLiteral("Label_Aguarde"));
    Label_Aguarde->hide();
    linha(QString(), Label_Aguarde);

    ComboBox_Filial->addItems(filiais());
    ComboBox_Filial->setCurrentIndex(0);
    // One reading serves both ends, so the default period is a single day even if the server
    // passes midnight meanwhile.
    const QDate hoje = dataDoServidor();
    DateTimePicker_Inicial->setDate(hoje);
    DateTimePicker_Final->setDate(hoje);
    // Must stay at index 0: escolha reads a code from the entries after it.
    ComboBox_Ocorrencia->addItem(QStringLiteral("TODAS OCORRENCIAS"));
    const data::DataPacket codigos = consulta(m_operacional, {QString::fromUtf8(resumos::consultas::CodigosDeOcorrencia), {}});
    for (const data::Row &r : codigos.rows) {
        const resumos::LinhaDoPacote l(codigos, r);
        // Fixed columns that escolha relies on: series at 0 to 2, a blank, code at 4 to 13, a
        // blank, then the description. leftJustified pads without cutting, so the layout holds for
        // series of up to 3 characters and codes of up to 10.
        ComboBox_Ocorrencia->addItem(l.texto("SerieDaOcorrencia").leftJustified(3, u' ') + u' '
                                     + l.texto("CodigoDaOcorrencia").leftJustified(10, u' ') + u' ' + l.texto("Descricao"));
    }
    ComboBox_Ocorrencia->setCurrentIndex(0);
    connect(MaskEdit_Placa, &QLineEdit::editingFinished, this, [this] { ComboBox_Ocorrencia->setFocus(); });
    resize(620, 300);
}

TForm_RelOcorrencia::Escolha TForm_RelOcorrencia::escolha() const
{
    Escolha e;
    // With the first entry selected, series and code stay empty, which is how all occurrences are
    // requested.
    if (ComboBox_Ocorrencia->currentIndex() > 0) {
        const QString item = ComboBox_Ocorrencia->currentText();
        // Undoes the padding of the constructor. Series "U" with code "12" is stored as "U", three
        // blanks, "12" and more blanks; mid(0, 3) and mid(4, 10) trim back to "U" and "12".
        e.serie = item.mid(0, 3).trimmed();
        e.codigo = item.mid(4, 10).trimmed();
    }
    e.placa = MaskEdit_Placa->value().trimmed();
    // An untouched mask may still yield its hyphen and placeholders, as in "___-____". These are
    // stripped from a copy to see whether anything was typed, so a plate like "ABC-1234" keeps its
    // hyphen.
    if (QString(e.placa).remove(u'-').remove(u'_').trimmed().isEmpty())
        e.placa.clear();
    return e;
}

void TForm_RelOcorrencia::Imprimir()
{
    Escolha e = escolha();
    const resumos::Periodo periodo{DateTimePicker_Inicial->date(), DateTimePicker_Final->date()};
    try {
        // Closed first so that the open after the call fetches this run's rows and not those of an
        // earlier print.
        ClientDataSet_RelOcorrencia->close();
        // Series, code and plate go by reference from the local e. Nothing below reads them again,
        // so a value the server writes back changes nothing here.
        m_operacional->appServer().call(QLatin1String(resumos::MetodoRelatorioDeOcorrencia),
                                        {ComboBox_Filial->currentText().left(2), periodo.inicio, periodo.fim, remote::Arg::ref(e.serie),
                                         remote::Arg::ref(e.codigo), remote::Arg::ref(e.placa)});
        ClientDataSet_RelOcorrencia->open();
    } catch (const data::RemoteError &erro) {
        ui::showMessage(erro.message());
        return;
    }
    if (ClientDataSet_RelOcorrencia->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Movimento para o Período ou Placa Indicados!"));
        return;
    }
    Label_Aguarde->show();
    ProgressBar_Progresso->setValue(0);
    ProgressBar_Progresso->setMaximum(ClientDataSet_RelOcorrencia->recordCount());
    QList<resumos::OcorrenciaDoDia> linhas;
    const data::DataPacket rel = ClientDataSet_RelOcorrencia->data();
    try {
        for (const data::Row &r : rel.rows) {
            const resumos::LinhaDoPacote l(rel, r);
            const QString filial = l.texto("FilialLancamento"), controle = l.texto("Controle");
            // Both look-up data sets are reused for every row. Each is closed, its method called
            // with this row's branch and control number, and then opened, so no invoice or driver
            // carries over from the row before.
            ClientDataSet_ConsultaNota->close();
            m_licenca->appServer().call(QLatin1String(resumos::MetodoConsultaNota), {filial, controle});
            ClientDataSet_ConsultaNota->open();
            ClientDataSet_ConsultaMotorista->close();
            m_licenca->appServer().call(QLatin1String(resumos::MetodoConsultaMotorista), {filial, controle});
            ClientDataSet_ConsultaMotorista->open();
            ProgressBar_Progresso->setValue(ProgressBar_Progresso->value() + 1);
            const data::DataPacket emissao = consulta(
                m_operacional, {QString::fromUtf8(resumos::consultas::EmissaoDoConhecimento),
                                {data::Param{QStringLiteral("P0"), filial}, data::Param{QStringLiteral("P1"), controle}}});
            resumos::OcorrenciaDoDia o;
            o.codigo = l.texto("CodigoDaOcorrencia");
            o.descricao = l.texto("Descricao");
            o.restringir = l.texto("RestringirCarregamento");
            o.remetente = l.texto("RazaoSocial");
            o.conhecimento = l.texto("Conhecimento");
            o.volumes = l.numero("Volumes");
            o.peso = l.numero("Peso");
            o.valorDaNota = l.numero("ValorDaNota");
            // A look-up that finds nothing leaves its fields at their defaults; the occurrence is
            // still appended and printed.
            if (!emissao.rows.isEmpty())
                o.emissao = resumos::LinhaDoPacote(emissao, emissao.rows.first()).momento("DataDeEmissao");
            if (!ClientDataSet_ConsultaNota->isEmpty())
                o.notaFiscal = ClientDataSet_ConsultaNota->fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed();
            if (!ClientDataSet_ConsultaMotorista->isEmpty()) {
                o.placa = ClientDataSet_ConsultaMotorista->fieldByName(QStringLiteral("Placa"))->asString().trimmed();
                o.motorista = ClientDataSet_ConsultaMotorista->fieldByName(QStringLiteral("Nome"))->asString().trimmed();
            }
            linhas.append(o);
        }
    } catch (const data::RemoteError &erro) {
        // A remote error in any row gives up the whole report, and the rows gathered so far are
        // dropped with the local list.
        Label_Aguarde->hide();
        ui::showMessage(erro.message());
        return;
    }
    // Opened after the loop, so a failed look-up there leaves no print job begun.
    print::TextJob job(comImpressora(resumos::configuracaoDaOcorrenciaDoDia()));
    job.open();
    resumos::imprimeOcorrenciasDoDia(job, linhas, shell::Config().RazaoSocial, dataHoraDoServidor(), periodo);
    Label_Aguarde->hide();
    ProgressBar_Progresso->setValue(0);
    job.close();
}

} // namespace cv::delivery
