/*
 * Gathers the memo's filter from the screen, selects the matching rows, prints them as text and
 * then has the server mark what was printed. Imprimir is a chain in which a failed selection or an
 * unprinted job ends the run before the marking call. One list of items feeds both the printout
 * and the marking, so the two agree. The selection, the letterhead query and the marking call go
 * through m_operacional; the client and period fields are inherited.
 */
#include "delivery/reports/RelacaoMemorando.h"

#include "delivery/reports/ConsultasDeComprovantes.h"
#include "delivery/reports/ImpressaoDeComprovantes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>

namespace cv::delivery {

namespace cp = comprovantes;

TForm_RelacaoMemorando::TForm_RelacaoMemorando(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                               QWidget *parent)
    : TelaDeClienteEPeriodo("Form_RelacaoMemorando", QString::fromUtf8("Relação de Comprovantes de Entrega - Entregue"), licenca,
                            operacional, parent)
{
    ComboBox_CtrcNf = campo(QStringLiteral("CTRC/NF"), combo("ComboBox_CtrcNf"));
    // Imprimir compares the current text with "NF", and any other text counts as CTRC, so renaming
    // this item would change what is selected.
    ComboBox_CtrcNf->addItems({QStringLiteral("NF"), QStringLiteral("CTRC")});
    ComboBox_Considerar = campo(QString::fromUtf8("Tipo de Período"), combo("ComboBox_Considerar"));
    // These texts are data as well as labels: the chosen one goes through cp::tipoDePeriodo into
    // the filter and is handed as it stands to the memo's header.
    ComboBox_Considerar->addItems(
        {QStringLiteral("Lancamento da Data de Entrega"), QString::fromUtf8("Data de Emissão"), QString::fromUtf8("Emissão Alterada")});
    CheckBox_SomenteNaoEnviadas =
        campo(QString(), marca("CheckBox_SomenteNaoEnviadas", QString::fromUtf8("Somente Notas não Enviadas"), true));
    resize(520, 320);
}

void TForm_RelacaoMemorando::Imprimir()
{
    // The first two characters of the entry are the branch code: "03 NAME" gives "03". The
    // selection, the letterhead query and the marking call all use this same code.
    const QString filial = ComboBox_Filial->currentText().left(2);
    const bool porNota = ComboBox_CtrcNf->currentText() == QLatin1String("NF");
    const cp::FiltroDoMemorando f{filial,
                                  porNota,
                                  cp::tipoDePeriodo(ComboBox_Considerar->currentText()),
                                  CheckBox_SomenteNaoEnviadas->isChecked(),
                                  umCliente(),
                                  MaskEdit_Cnpj->value(),
                                  DateEdit_Inicial->date(),
                                  DateEdit_Final->date()};
    data::ClientDataSet itens;
    itens.setObjectName(QStringLiteral("ClientDataSet_Relatorio"));
    if (!abreSelecao(itens, m_operacional, cp::itensDoMemorando(f), QStringLiteral("Aguarde... Pesquisando Notas Fiscais")))
        return;
    const QList<cp::ItemDoMemorando> lista = cp::itensDoMemorando(itens.data(), porNota);

    data::ClientDataSet letreiro;
    letreiro.setRemoteServer(m_operacional);
    letreiro.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    shell::AbreConsulta(letreiro, QString::fromUtf8(cp::consultas::LetreiroDaFilial), {{QStringLiteral("Filial"), filial}});
    // Yields an empty text when the letterhead query did not open or found no row, so the memo
    // still prints, with company name and city blank.
    auto doLetreiro = [&letreiro](const char *campo) {
        return letreiro.active() && !letreiro.isEmpty() ? letreiro.fieldByName(QLatin1String(campo))->asString().trimmed() : QString();
    };
    const cp::CabecalhoDoMemorando c{doLetreiro("RazaoSocial"), doLetreiro("Cidade"), dataDoServidor(), f.somenteNaoEnviadas,
                                     porNota, f.inicio, f.fim, ComboBox_Considerar->currentText()};
    // only what went to the printer is marked: a preview closed without printing marks nothing
    if (imprimeTexto(cp::configuracaoDoMemorando(), [&](print::TextJob &job) { cp::imprimeMemorando(job, c, lista); })
        == print::TextJob::Outcome::NotPrinted)
        return;
    try {
        // The controls travel as one text separated by semicolons: 10 and 11 go as "10;11". By now
        // the job has been printed, so a remote error is only shown and the paper stands.
        m_operacional->appServer().call(QLatin1String(cp::MetodoMarcaMemorando), {filial, cp::controlesDoMemorando(lista).join(u';')});
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

void registraTelaDeMemorando()
{
    // The factory passes no arguments, so the screen starts with null brokers and no parent.
    ui::registerScreen(QStringLiteral("TForm_RelacaoMemorando"), [] { return new TForm_RelacaoMemorando; });
}

} // namespace cv::delivery
