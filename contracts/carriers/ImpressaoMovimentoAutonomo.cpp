/*
 * Reads one current-account movement and its items up to a date, copies them into an
 * ExtratoDoMovimento and passes that to imprimeExtratoDoMovimento. The two data sets belong to one
 * form shared by the calls, so each call closes them and sets them up again before opening. The
 * movement is read first, then the items, then the server's date; an empty result or a server
 * error at any step shows a message and returns false before anything is printed.
 */
#include "contracts/carriers/ImpressaoMovimentoAutonomo.h"

#include "contracts/carriers/ConsultasDaContaCorrente.h"
#include "contracts/carriers/ExtratosDoAutonomo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/ModuloConexoes.h"

#include <QCoreApplication>

namespace cv::contracts::carriers {

using registers::t;

TForm_ImpressaoMovimentoAutonomo::TForm_ImpressaoMovimentoAutonomo(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Form_ImpressaoMovimentoAutonomo"));
    ClientDataSet_Movimento = new data::ClientDataSet(this);
    ClientDataSet_Movimento->setObjectName(QStringLiteral("ClientDataSet_Movimento"));
    ClientDataSet_Itens = new data::ClientDataSet(this);
    ClientDataSet_Itens->setObjectName(QStringLiteral("ClientDataSet_Itens"));
}

// The form is found again by its object name among the application's direct children, so the name
// set in the constructor and the one searched for here must stay the same. With the application as
// parent it is destroyed along with it.
TForm_ImpressaoMovimentoAutonomo &TForm_ImpressaoMovimentoAutonomo::instancia()
{
    QObject *dono = QCoreApplication::instance();
    if (auto *f = dono ? dono->findChild<TForm_ImpressaoMovimentoAutonomo *>(QStringLiteral("Form_ImpressaoMovimentoAutonomo"),
                                                                              Qt::FindDirectChildrenOnly)
                       : nullptr)
        return *f;
    return *new TForm_ImpressaoMovimentoAutonomo(dono);
}

QString empresaDoExtrato(const shell::TConfig &c)
{
    if (!shell::InstalacaoVrkTransportes(c))
        return c.RazaoSocial;
    const QString filial = c.Filial.trimmed();
    if (filial == QLatin1String("01"))
        return c.RazaoSocial;
    if (filial == QLatin1String("02")) {
        const QString nome = shell::dadoDaInstalacao(shell::chave::RazaoSocialDaFilial02NoExtrato);
        return nome.isEmpty() ? QStringLiteral("VRK TRANSPORTES E LOGISTICA LTDA") : nome;
    }
    return {};
}

bool ImprimeMovimentoAutonomo(const QString &FilialLancamento, const QString &Lancamento, bool preview, const QDate &DataFinal,
                              remote::ConnectionBroker *operacional, remote::ConnectionBroker *acesso)
{
    remote::ConnectionBroker *op = registers::conexao(operacional, registers::Servidor::Operacional);
    // This broker is used only for the issue date; the movement and its items come from op.
    remote::ConnectionBroker *ac = acesso ? acesso : shell::dmConexao().ConnectionBroker_Acesso;
    TForm_ImpressaoMovimentoAutonomo &form = TForm_ImpressaoMovimentoAutonomo::instancia();
    // Both queries take the same key; the items query adds the final date to it.
    const data::Params chave{data::Param{QStringLiteral("FilialLancamento"), FilialLancamento.trimmed()},
                             data::Param{QStringLiteral("Lancamento"), Lancamento.trimmed()}};
    const auto atencao = [](const char *texto) {
        ui::messageBox(t(texto), QString::fromUtf8("Atenção!"), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    };
    ExtratoDoMovimento e;
    try {
        data::ClientDataSet &mov = *form.ClientDataSet_Movimento;
        // The data set may still be open from an earlier call, so it is closed before its server,
        // command and parameters change.
        mov.close();
        mov.setRemoteServer(op);
        mov.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        mov.setCommandText(QLatin1String(consulta::MovimentoParaImpressao));
        mov.params() = chave;
        mov.open();
        if (mov.isEmpty()) {
            atencao(MsgMovimentoNaoEncontrado);
            return false;
        }
        // The final date is sent with the last millisecond of its day, so with 31/05 an item
        // posted on 31/05 at 14:30 is still included.
        data::ClientDataSet &itens = *form.ClientDataSet_Itens;
        itens.close();
        itens.setRemoteServer(op);
        itens.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        itens.setCommandText(QLatin1String(consulta::ItensParaImpressao));
        // the whole last day
        itens.params() = chave + data::Params{data::Param{QStringLiteral("DataFinal"), QDateTime(DataFinal, QTime(23, 59, 59, 999))}};
        itens.open();
        if (itens.isEmpty()) {
            atencao(MsgSemItensNaData);
            return false;
        }
        // A column absent from the movement's result gives an empty text, and the statement prints
        // without it.
        const auto texto = [&](const char *campo) {
            const data::Field *f = mov.findField(QLatin1String(campo));
            return f ? f->asString() : QString();
        };
        const shell::TConfig &c = shell::Config();
        e.empresa = empresaDoExtrato(c);
        e.endereco = c.TipoDeEndereco.trimmed() + u' ' + c.Endereco + u' ' + c.Numero;
        e.cidade = c.Cidade.trimmed() + u' ' + c.Uf;
        e.lancamento = texto("Lancamento");
        e.titular = texto("Titular");
        e.nomeTitular = texto("NomeTitular");
        e.veiculo = texto("Veiculo");
        e.marca = texto("Marca");
        e.tipo = texto("Tipo");
        e.telefone = texto("Telefone");
        e.celular = texto("Celular");
        e.dataFinal = DataFinal;
        // The values follow the member order of ItemDoMovimento, and the items keep the order of
        // the query, which is the order of the printed lines.
        for (itens.first(); !itens.eof(); itens.next())
            e.itens << ItemDoMovimento{itens.fieldByName(QStringLiteral("DataDoLancamento"))->value().toDateTime(),
                                       itens.fieldByName(QStringLiteral("CodigoDoLancamento"))->asString(),
                                       itens.fieldByName(QStringLiteral("Descricao"))->asString(),
                                       itens.fieldByName(QStringLiteral("Observacao"))->asString(),
                                       itens.fieldByName(QStringLiteral("Debito"))->value().toDouble(),
                                       itens.fieldByName(QStringLiteral("Credito"))->value().toDouble()};
        // Asked inside the try, so a server that cannot give the date stops the statement instead
        // of leaving it undated.
        e.emissao = registers::DataDoServidor(ac);
    } catch (const data::RemoteError &x) {
        ui::showMessage(x.message());
        return false;
    }
    // By now e holds its own copy of the data, so printing needs neither the data sets nor the
    // server.
    return imprimeExtratoDoMovimento(e, preview);
}

} // namespace cv::contracts::carriers
