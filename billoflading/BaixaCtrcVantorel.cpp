/*
 * Adds the delivery fields to the inherited search screen and takes the bill found there through
 * its checks, a confirmation, the server call and a refresh of the row on screen. LiberaOperacao
 * decides whether the operation panel opens; Baixar then runs the refusals in a fixed order before
 * anything is written. The bill is read from the current row of ClientDataSet_Ctrc.
 * ClientDataSet_Geral is a scratch query shared by the constructor and both refusal checks, so
 * values needed later must be copied out before it is reloaded. terminaBaixa closes the round and
 * gives the focus back to the search.
 */
#include "billoflading/BaixaCtrcVantorel.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/Consultas.h"
#include "billoflading/Instalacao.h"
#include "billoflading/PorNumeroRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Erro.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

// Both pickers start at today. The widget is returned without a parent; the caller's layout takes
// ownership when it is added.
QDateEdit *seletorDaBaixa(const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate());
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// Gives an invalid QDateTime when the dataset is closed or empty, or the column is absent or null.
// Callers rely on that: Baixar reads an invalid DataDeEntrega as "not delivered yet".
QDateTime dataDoCtrc(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f && !f->isNull() ? f->asDateTime() : QDateTime();
}

// Empty text stands for a missing invoice row or column, so Baixar can fill its invoice arguments
// even when the bill has no invoice loaded.
QString textoDaNota(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString() : QString();
}

} // namespace

// The three titles follow the three ways to search: bill number, invoice, control number. The base
// constructor takes the result by call, before this class has any widget, so it must not depend on
// members.
ConfiguracaoPorNumero configuracaoDaBaixa()
{
    ConfiguracaoPorNumero c = ConfiguracaoPorNumero::operacao(
        QStringLiteral("TForm_BaixaCtrcVantorel"), QString::fromUtf8("Lançamento de Data de Entrega por Número de Conhecimento"),
        {QString::fromUtf8("Lançamento de Data de Entrega por Número do Conhecimento"),
         QString::fromUtf8("Lançamento de Data de Entrega por Número da Nota Fiscal"),
         QString::fromUtf8("Lançamento de Data de Entrega por Número de Controle")},
        QString::fromUtf8("Lançar Data de Entrega"));
    c.listaDoGrupoZeroSegue = true;
    c.mostraAgendamento = true;
    c.dicaDoBotao = QString::fromUtf8("Lançar a Data de Entrega");
    return c;
}

// The base constructor has to build Panel_PesquisaConhecimento, Panel_Baixa's layout and
// ClientDataSet_Geral first, because the body below adds to them and queries through them.
TForm_BaixaCtrcVantorel::TForm_BaixaCtrcVantorel(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                 QWidget *parent)
    : TForm_CtrcPorNumero(configuracaoDaBaixa(), licenca, operacional, parent)
{
    const shell::TConfig &config = shell::Config();

    // the occurrence rows the delivery posts; the screen only appends to them
    ClientDataSet_CnhOcorrencia = new data::ClientDataSet(this);
    ClientDataSet_CnhOcorrencia->setObjectName(QStringLiteral("ClientDataSet_CnhOcorrencia"));
    ClientDataSet_CnhOcorrencia->setRemoteServer(brokerOperacional());
    ClientDataSet_CnhOcorrencia->setProviderName(QLatin1String(ProviderCnhOcoNova));
    // Row errors that come back from applyUpdates end up in the shell's common handler, as
    // lancaOcorrenciaDeEntrega does not inspect the outcome itself.
    ClientDataSet_CnhOcorrencia->onReconcileError = [](data::ReconcileEvent &e) { return shell::TrataErroDeAtualizacao(e); };
    // Opened once here, after server and provider are set, so that lancaOcorrenciaDeEntrega can
    // append without opening it again.
    ClientDataSet_CnhOcorrencia->open();

    // the origin branch of the search by number
    auto *origem = new QHBoxLayout;
    origem->addWidget(new QLabel(QStringLiteral("ORIG")));
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    // This exact text is what filtroDeOrigem compares with to mean "no filter"; change both
    // together.
    ComboBox_Filial->addItem(QStringLiteral("TODAS"));
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::FiliaisDaOrigem));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), QStringLiteral("FR"));
    ClientDataSet_Geral->open();
    // An entry reads like "03-ABC". filtroDeOrigem takes the branch back from the first two
    // characters, so the code must stay in front and be two characters long.
    for (ClientDataSet_Geral->first(); !ClientDataSet_Geral->eof(); ClientDataSet_Geral->next())
        ComboBox_Filial->addItem(ClientDataSet_Geral->fieldByName(QStringLiteral("Filial"))->asString().trimmed() + u'-' +
                                 ClientDataSet_Geral->fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
    ClientDataSet_Geral->close();
    ComboBox_Filial->setCurrentIndex(0);
    origem->addWidget(ComboBox_Filial, 1);
    // The base must give this panel a QVBoxLayout, since the cast is not checked at run time.
    static_cast<QVBoxLayout *>(Panel_PesquisaConhecimento->layout())->addLayout(origem);

    // the operation panel: the delivery date and, for three installations, the altered emission
    auto *entrega = new QHBoxLayout;
    entrega->addWidget(new QLabel(QStringLiteral("Entrega")));
    DateTimePicker_DataDeEntrega = seletorDaBaixa("DateTimePicker_DataDeEntrega");
    entrega->addWidget(DateTimePicker_DataDeEntrega, 1);
    layoutDaOperacao()->addLayout(entrega);
    Panel_AlteraEmissao = new QWidget;
    Panel_AlteraEmissao->setObjectName(QStringLiteral("Panel_AlteraEmissao"));
    Panel_AlteraEmissao->setToolTip(QString::fromUtf8("Altera Data de Emissão para Eficiência de Entrega"));
    auto *emissao = new QHBoxLayout(Panel_AlteraEmissao);
    emissao->setContentsMargins(0, 0, 0, 0);
    emissao->addWidget(new QLabel(QString::fromUtf8("Emissão")));
    DateTimePicker_EmissaoAlterada = seletorDaBaixa("DateTimePicker_EmissaoAlterada");
    emissao->addWidget(DateTimePicker_EmissaoAlterada, 1);
    layoutDaOperacao()->addWidget(Panel_AlteraEmissao);
    // The picker is created at all installations and merely hidden at the others, because
    // terminaBaixa reads its date without asking whether the panel shows.
    Panel_AlteraEmissao->setVisible(instalacao::emissaoAlterada(config.NomeFantasia));
    connect(RzBitBtn_Baixar, &QPushButton::clicked, this, &TForm_BaixaCtrcVantorel::Baixar);
}

// "03-ABC" gives "03"; "TODAS" gives an empty string.
QString TForm_BaixaCtrcVantorel::filtroDeOrigem() const
{
    const QString t = ComboBox_Filial->currentText().trimmed();
    return t == QLatin1String("TODAS") ? QString() : t.left(2);
}

void TForm_BaixaCtrcVantorel::LiberaOperacao()
{
    // Hidden before any test, so both early exits leave the operation closed for the bill now on
    // screen.
    Panel_Baixa->hide();
    if (!ClientDataSet_Ctrc->active() || ClientDataSet_Ctrc->isEmpty())
        return;
    // The decision is made by liberaEntrega from plain values: print situation, recorded delivery,
    // emission, the date in the picker and the installation name. Null dates reach it as invalid
    // ones.
    const LiberacaoDaEntrega r =
        liberaEntrega(valorDoCtrc("SituacaoDaImpressaoDoCtrc"), dataDoCtrc(ClientDataSet_Ctrc, "DataDeEntrega"),
                      dataDoCtrc(ClientDataSet_Ctrc, "DataDeEmissao"), DateTimePicker_DataDeEntrega->date(), shell::Config().NomeFantasia);
    if (!r.abre) {
        // A refusal may also ask for the picker to go back to today, which is done before the
        // message so the user sees the new date behind it.
        if (r.entregaParaHoje)
            DateTimePicker_DataDeEntrega->setDate(QDate::currentDate());
        ui::showMessage(r.mensagem);
        return;
    }
    // Shown before setFocus, as a hidden field cannot take the keyboard at once.
    Panel_Baixa->show();
    if (r.focaEmissao)
        DateTimePicker_EmissaoAlterada->setFocus();
    else
        DateTimePicker_DataDeEntrega->setFocus();
}

// The pending shipment (one installation) and the unsolved occurrences of the bill refuse the
// delivery; each refusal clears the delivery labels.
bool TForm_BaixaCtrcVantorel::recusaPendencias()
{
    // Branch and control number together identify the bill in both queries below.
    const QString filial = valorDoCtrc("FilialLancamento");
    const QString controle = valorDoCtrc("Controle");
    // Returns true so that a refusal can be written as a single "return recusa(...)", which Baixar
    // reads as "stop".
    auto recusa = [this](const QString &texto) {
        ui::showMessage(texto);
        Label_Dia->clear();
        Label_Mes->clear();
        Label_Ano->clear();
        return true;
    };
    if (instalacao::embarquePendente(shell::Config().NomeFantasia)) {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::EmbarqueDoCtrc));
        ClientDataSet_Geral->setParam(QStringLiteral("Filiallancamento"), filial);
        ClientDataSet_Geral->setParam(QStringLiteral("Controle"), controle);
        ClientDataSet_Geral->open();
        if (!ClientDataSet_Geral->isEmpty()) {
            const auto campo = [this](const char *n) {
                return ClientDataSet_Geral->fieldByName(QLatin1String(n))->asString().trimmed();
            };
            // Two situations refuse. With any other text, or no shipment row, control falls
            // through to the occurrence check.
            const QString situacao = campo("Situacao");
            if (situacao == QLatin1String("AGUARDANDO EMBARQUE"))
                return recusa(QString::fromUtf8("Impossível lançar Data de Entrega nesta Nota Fiscal \rAguardando Embarque na Filial ") +
                              campo("FilialAtual") + QStringLiteral(" com Destino a Filial ") + campo("FilialDestino"));
            if (situacao == QLatin1String("EM VIAGEM"))
                return recusa(QString::fromUtf8("Impossível lançar Data de Entrega nesta Nota Fiscal \rem Viagem nº ") + campo("Filial") +
                              u'-' + campo("Serie") + u'-' + campo("Numero"));
        }
    }
    // Reloading the scratch dataset discards the shipment row; by now its fields have either gone
    // into a message or are no longer needed.
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::OcorrenciasNaoSolucionadas));
    ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), filial);
    ClientDataSet_Geral->setParam(QStringLiteral("Controle"), controle);
    ClientDataSet_Geral->setParam(QStringLiteral("Solucionada"), QStringLiteral("NAO"));
    ClientDataSet_Geral->open();
    // One unsolved occurrence is enough to refuse; the message names the first row of the result
    // even if there are several.
    if (!ClientDataSet_Geral->isEmpty())
        return recusa(QString::fromUtf8("Impossível lançar Data de Entrega nesta Nota Fiscal \ra mesma esta com uma Ocorrência ") +
                      ClientDataSet_Geral->fieldByName(QStringLiteral("Descricao"))->asString().trimmed() + QStringLiteral(" em ") +
                      dataHoraDoCampo(ClientDataSet_Geral->fieldByName(QStringLiteral("DataDaOcorrencia"))->asDateTime()) +
                      QString::fromUtf8(" Aguardando Solução.") + u'\r' +
                      QString::fromUtf8("Observação...Você deverá Solucionar esta Ocorrência para depois Lançar a Data de Entrega."));
    return false;
}

// A payer that exchanges occurrences by EDI needs a delivery occurrence in its series. Searched
// by control number the payer counts as without EDI, as the screen always did.
bool TForm_BaixaCtrcVantorel::recusaEdi()
{
    if (grupoAtivo() != GrupoConhecimento && grupoAtivo() != GrupoNotaFiscal)
        return false;
    const QString pagador = valorDoCtrc("CnpjResponsavelPeloFrete");
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::SerieEdiDoCliente));
    ClientDataSet_Geral->setParam(QStringLiteral("P0"), pagador);
    ClientDataSet_Geral->open();
    // No row means the payer has no EDI series registered, so nothing is demanded of it.
    if (ClientDataSet_Geral->isEmpty())
        return false;
    // Copied out, and cut to 3 and 30 characters, before the next query replaces the row;
    // mensagemSemOcorrenciaEdi needs both afterwards.
    const QString serie = ClientDataSet_Geral->fieldByName(QStringLiteral("SerieDaOcorrencia"))->asString().left(3);
    const QString descricao = ClientDataSet_Geral->fieldByName(QStringLiteral("Descricao"))->asString().left(30);
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::OcorrenciaDeEntregaEdi));
    // The parameter names are reused with other meanings: P0 was the payer in the query above,
    // here it is the occurrence description and P1 is the payer.
    ClientDataSet_Geral->setParam(QStringLiteral("P0"), QStringLiteral("DATA DE ENTREGA"));
    ClientDataSet_Geral->setParam(QStringLiteral("P1"), pagador);
    ClientDataSet_Geral->open();
    if (!ClientDataSet_Geral->isEmpty())
        return false;
    ui::showMessage(mensagemSemOcorrenciaEdi(serie, descricao));
    return true;
}

void TForm_BaixaCtrcVantorel::Baixar()
{
    if (!ClientDataSet_Ctrc->active() || ClientDataSet_Ctrc->isEmpty())
        return;
    // The EDI check is skipped when a pendency has already refused, so the user gets one message
    // at a time.
    if (recusaPendencias() || recusaEdi())
        return;
    // The delivery date in the loaded row blocks a second posting. gravaEntregaNaTela fills it
    // after a success, so another click on the same bill stops here.
    const QDateTime entregue = dataDoCtrc(ClientDataSet_Ctrc, "DataDeEntrega");
    if (entregue.isValid()) {
        ui::showMessage(QString::fromUtf8("Esse conhecimento/nota fiscal foi entregue em ") + dataHoraDoCampo(entregue) +
                        QString::fromUtf8(". Não será possível baixar novamente"));
        return;
    }

    const QString nomeFantasia = shell::Config().NomeFantasia;
    const QDate data = DateTimePicker_DataDeEntrega->date();
    const DecisaoDaEntrega d = decideEntrega(nomeFantasia, data, dataDoCtrc(ClientDataSet_Ctrc, "DataDeEmissao"),
                                             dataDoCtrc(ClientDataSet_Ctrc, "DataDeCadastro"));
    // A "no" to this first question leaves the panel open with the dates as typed. A "yes" still
    // leads to the general confirmation below.
    if (d.passo == DecisaoDaEntrega::Passo::PerguntaAntes && !ui::askYesNo(d.texto))
        return;
    if (d.passo == DecisaoDaEntrega::Passo::Recusa) {
        ui::showMessage(d.texto);
    } else if (ui::askYesNo(QStringLiteral("Atualiza Data de Entrega ") + text::dateToStr(data))) {
        const data::ClientDataSet *notas = ClientDataSet_Nota;
        // Stays false when the server answers false or throws, and then neither the row on screen
        // nor the occurrence is touched.
        bool gravou = false;
        try {
            // The arguments are positional. The first branch is the one that issued the bill; the
            // later one is the branch configured for this workstation.
            gravou = brokerOperacional()
                         ->appServer()
                         .call(QStringLiteral("AtualizaDataDeEntregaCnh"),
                               {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"), data, valorDoCtrc("CnpjRemetente"),
                                shell::Config().Filial, textoDaNota(notas, "NotaFiscal"), textoDaNota(notas, "SerieDaNota"),
                                textoDaNota(notas, "Servico"), shell::Config().Login})
                         .toBool();
        } catch (const data::RemoteError &e) {
            // the server's reason, where the screen used to pass a refusal in silence
            ui::showMessage(e.message());
        }
        if (gravou) {
            gravaEntregaNaTela(data);
            // Sent after the server has accepted the date, and when decideEntrega asked for it, so
            // no occurrence exists for a delivery that failed.
            if (d.lancaOcorrencia)
                lancaOcorrenciaDeEntrega(data);
        }
    }
    // Also reached after a refusal by decideEntrega, a "no" to the confirmation or a failed call;
    // the earlier returns skip it.
    terminaBaixa();
}

void TForm_BaixaCtrcVantorel::gravaEntregaNaTela(QDate data)
{
    data::Field *f = ClientDataSet_Ctrc->fieldByName(QStringLiteral("DataDeEntrega"));
    // The field must be writable before edit and setValue. The value is the chosen day at
    // midnight, since the picker holds no hour.
    f->setReadOnly(false);
    ClientDataSet_Ctrc->edit();
    f->setValue(QDateTime(data, QTime(0, 0)));
    ClientDataSet_Ctrc->post();
    ClientDataSet_Ctrc->mergeChangeLog();   // what the server stored, not a change to send
}

// The standard delivery occurrence, sent at once; the server numbers it.
void TForm_BaixaCtrcVantorel::lancaOcorrenciaDeEntrega(QDate data)
{
    // Stays empty when the bill carries no nested invoices; the occurrence is posted all the same,
    // marked as covering all of them.
    QString nota;
    if (data::Field *nested = ClientDataSet_Ctrc->findField(QStringLiteral("SQLDataSet_CtrcVantorelNf")))
        if (data::ClientDataSet *nfs = nested->nestedDataSet(); nfs && nfs->active() && !nfs->isEmpty())
            nota = nfs->fieldByName(QStringLiteral("NotaFiscal"))->asString();
    data::ClientDataSet &o = *ClientDataSet_CnhOcorrencia;
    o.append();
    const auto poe = [&o](const char *campo, const QVariant &v) { o.fieldByName(QLatin1String(campo))->setValue(v); };
    poe("Filial", shell::Config().Filial);
    poe("Lancamento", QStringLiteral("0"));   // the server gives the number
    poe("FilialLancamento", valorDoCtrc("FilialLancamento"));
    poe("Controle", valorDoCtrc("Controle"));
    poe("DataDaOcorrencia", QDateTime(data, QTime(0, 0)));
    poe("SerieDaOcorrencia", QStringLiteral("001"));
    poe("CodigoDaOcorrencia", QStringLiteral("0000000001"));
    poe("TodasNfs", QStringLiteral("SIM"));
    poe("Nfs", nota);
    // post completes the row locally and applyUpdates sends it, so the order matters. Zero is the
    // number of errors tolerated.
    o.post();
    o.applyUpdates(0);
}

void TForm_BaixaCtrcVantorel::terminaBaixa()
{
    // Has its own catch so that a failure here is reported but the labels, the panel and the focus
    // are still reset.
    try {
        brokerOperacional()->appServer().call(QStringLiteral("EmissaoAlterada"),
                                              {valorDoCtrc("FilialLancamento"), valorDoCtrc("Controle"),
                                               DateTimePicker_EmissaoAlterada->date(), DateTimePicker_DataDeEntrega->date()});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // The fixed format makes the cuts safe to count: "07/03/2031" gives "07" at 0, "03" at 3 and
    // "2031" at 6.
    const QString d = DateTimePicker_DataDeEntrega->date().toString(QStringLiteral("dd/MM/yyyy"));
    Label_Dia->setText(d.mid(0, 2));
    Label_Mes->setText(d.mid(3, 2));
    Label_Ano->setText(d.mid(6, 4));
    Panel_Baixa->hide();
    RzBitBtn_Baixar->setEnabled(true);
    FocaPesquisa();
}

} // namespace cv::billoflading
