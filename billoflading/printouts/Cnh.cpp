/*
 * Keeps one shared form whose data sets hold the data a bill is printed from. Form_Cnh() builds it
 * on first use, on the broker set beforehand or else on the session's operational server, and
 * returns the same object until LiberaForm_Cnh or the end of the application destroys it. The
 * constructor gives each set its name, provider and, where it has one, its SQL, and dataSet()
 * finds a set by that name. A static initialiser also hands the invoice entry two functions that
 * load and preview through this module.
 */
#include "billoflading/printouts/Cnh.h"

#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/ImprimeConhecimento.h"
#include "billoflading/printouts/MinutaCtrc01.h"
#include "invoices/Consultas.h"
#include "invoices/MinutaDaEntrada.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Conexao.h"

#include <QCoreApplication>
#include <QPointer>

namespace cv::billoflading::printouts {

namespace {

// Null means the session's own broker. The form does not own the broker, so it has to outlive the
// form.
remote::ConnectionBroker *g_brokerDoConhecimento = nullptr;
// A QPointer turns null by itself when the form is destroyed, by whatever route, so Form_Cnh() can
// tell that it must build a new one.
QPointer<TForm_Cnh> g_formCnh;

} // namespace

TForm_Cnh::TForm_Cnh(remote::ConnectionBroker *operacional, QWidget *parent) : QWidget(parent)
{
    // The parameter hides the field of the same name; without `this->` it would be assigned to
    // itself.
    this->operacional = operacional;
    setObjectName(QStringLiteral("Form_Cnh"));
    setWindowTitle(QString::fromUtf8("Impressao de Ctrc e Nota Fiscal de Serviço"));
    namespace q = consulta;
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_CtrcImpNova = data::conjuntoNomeado(this, "ClientDataSet_CtrcImpNova", operacional, "DataSetProvider_CtrcImpNova");
    // the amounts' display format; layouts print through their own masks
    for (const char *valor : {"FretePeso", "FreteValor", "FretePercentual", "FretePesoExcedente", "FreteCat", "FreteDespacho",
                              "FretePorNotaFiscal", "FreteTaxas", "FreteGris", "FretePedagio", "FreteSeguro", "FreteColeta",
                              "FreteEntrega", "FreteOutros", "FreteIcmsIss", "FreteBaseDeCalculo", "FreteAliquotaIcms", "FreteIcms",
                              "FreteAliquotaIss", "FreteIss", "FreteTotal", "FreteTotalSubstituicao", "FreteAdeme_1"})
        ClientDataSet_CtrcImpNova->addField({QLatin1String(valor), data::FieldType::Float})->setDisplayFormat(QStringLiteral("0.00"));
    // Nested sets name a field of their master instead of a provider, so their rows arrive with
    // the master's and they need no query of their own.
    ClientDataSet_CtrcNfImpNova = data::conjuntoAninhado(ClientDataSet_CtrcImpNova, "ClientDataSet_CtrcNfImpNova", "SQLDataSet_CtrcNfImpNova");
    ClientDataSet_CtrcObsImpNova = data::conjuntoAninhado(ClientDataSet_CtrcImpNova, "ClientDataSet_CtrcObsImpNova", "SQLDataSet_CtrcObsImpNova");

    ClientDataSet_Conhecimento =
        data::conjuntoNomeado(this, "ClientDataSet_Conhecimento", operacional, "DataSetProvider_Conhecimento", invoices::consulta::Conhecimento);
    ClientDataSet_EnderecoDeSaida = data::conjuntoAninhado(ClientDataSet_Conhecimento, "ClientDataSet_EnderecoDeSaida", "SQLDataSet_LocalDeSaida");
    ClientDataSet_EnderecoDeEntrega =
        data::conjuntoAninhado(ClientDataSet_Conhecimento, "ClientDataSet_EnderecoDeEntrega", "SQLDataSet_LocalDeEntrega");
    ClientDataSet_Redespacho = data::conjuntoAninhado(ClientDataSet_Conhecimento, "ClientDataSet_Redespacho", "SQLDataSet_CnhRedespacho");
    ClientDataSet_Observacao = data::conjuntoAninhado(ClientDataSet_Conhecimento, "ClientDataSet_Observacao", "SQLDataSet_Observacao");
    ClientDataSet_NotaFiscal = data::conjuntoAninhado(ClientDataSet_Conhecimento, "ClientDataSet_NotaFiscal", "SQLDataSet_CnhNotaFiscal");
    ClientDataSet_Cubagem = data::conjuntoAninhado(ClientDataSet_Conhecimento, "ClientDataSet_Cubagem", "SQLDataSet_Cubagem");

    ClientDataSet_LocalDeColetaEntrega = data::conjuntoNomeado(this, "ClientDataSet_LocalDeColetaEntrega", operacional, geral, q::LocalDeColetaEntrega);
    ClientDataSet_CalculadoDeAte = data::conjuntoNomeado(this, "ClientDataSet_CalculadoDeAte", operacional, geral, q::CalculadoDeAte);
    ClientDataSet_ResponsavelPeloFrete =
        data::conjuntoNomeado(this, "ClientDataSet_ResponsavelPeloFrete", operacional, geral, q::ResponsavelPeloFrete);
    // Sender, recipient and consignee use the same query, but have a set each so that all three
    // can be open at once.
    ClientDataSet_Remetente = data::conjuntoNomeado(this, "ClientDataSet_Remetente", operacional, geral, q::ClientePorCnpj);
    ClientDataSet_Destinatario = data::conjuntoNomeado(this, "ClientDataSet_Destinatario", operacional, geral, q::ClientePorCnpj);
    ClientDataSet_Consignatario = data::conjuntoNomeado(this, "ClientDataSet_Consignatario", operacional, geral, q::ClientePorCnpj);
    ClientDataSet_Filial = data::conjuntoNomeado(this, "ClientDataSet_Filial", operacional, geral, q::Filial);
    ClientDataSet_FilialDestino = data::conjuntoNomeado(this, "ClientDataSet_FilialDestino", operacional, geral, q::FilialDestino);
    ClientDataSet_Veiculo = data::conjuntoNomeado(this, "ClientDataSet_Veiculo", operacional, geral, q::Veiculo);
    ClientDataSet_DadosDoVeiculo = data::conjuntoNomeado(this, "ClientDataSet_DadosDoVeiculo", operacional, geral, q::DadosDoVeiculo);
    ClientDataSet_VeiculoZanquesa = data::conjuntoNomeado(this, "ClientDataSet_VeiculoZanquesa", operacional, geral, q::VeiculoZanquesa);
    ClientDataSet_DescricaoZanquesaTabela =
        data::conjuntoNomeado(this, "ClientDataSet_DescricaoZanquesaTabela", operacional, geral, q::DescricaoZanquesaTabela);
    ClientDataSet_Icms = data::conjuntoNomeado(this, "ClientDataSet_Icms", operacional, geral, q::Icms);
    ClientDataSet_CtrcCubagem = data::conjuntoNomeado(this, "ClientDataSet_CtrcCubagem", operacional, geral, q::CtrcCubagem);
    // Each total adds up one dimension over the rows: heights of 1.0 and 2.5 give a TotalAltura of
    // 3.5. They are plain sums and not a volume.
    ClientDataSet_CtrcCubagem->addAggregate({QStringLiteral("TotalAltura"), QStringLiteral("Sum(Altura)"), {}});
    ClientDataSet_CtrcCubagem->addAggregate({QStringLiteral("TotalLargura"), QStringLiteral("Sum(Largura)"), {}});
    ClientDataSet_CtrcCubagem->addAggregate({QStringLiteral("TotalComprimento"), QStringLiteral("Sum(Comprimento)"), {}});
    ClientDataSet_IcmsCabrunelCE = data::conjuntoNomeado(this, "ClientDataSet_IcmsCabrunelCE", operacional, geral, q::IcmsCabrunelCE);
    // These two get no SQL here, so whoever uses them sets the command text before opening.
    ClientDataSet_Geral = data::conjuntoNomeado(this, "ClientDataSet_Geral", operacional, geral);
    ClientDataSet_Geral1 = data::conjuntoNomeado(this, "ClientDataSet_Geral1", operacional, geral);
}

// Searches the form's direct children alone and returns null for an unknown name. The names given
// in the constructor are therefore part of the interface, and renaming one breaks look-ups by text
// without a compile error.
data::ClientDataSet *TForm_Cnh::dataSet(const QString &name) const
{
    return findChild<data::ClientDataSet *>(name, Qt::FindDirectChildrenOnly);
}

// The reference is valid until the form is destroyed, so callers should fetch it again and not
// store it. A QCoreApplication must exist by the first call, because the clean-up is connected to
// it.
TForm_Cnh &Form_Cnh()
{
    if (!g_formCnh) {
        remote::ConnectionBroker *operacional = g_brokerDoConhecimento;
        if (!operacional) {
            shell::TdmConexao &dm = shell::dmConexao();
            // Just the session's connection is opened here; a broker set through
            // DefineBrokerDaImpressaoDeConhecimento is used as given.
            if (!dm.SocketConnection_Operacional->connected())
                dm.conecta(*dm.SocketConnection_Operacional, true);
            operacional = dm.ConnectionBroker_Operacional;
        }
        g_formCnh = new TForm_Cnh(operacional);
        // gone before the application object is, when no owner released it
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formCnh.data(), &QObject::deleteLater);
    }
    return *g_formCnh;
}

bool Form_CnhExiste() { return !g_formCnh.isNull(); }

// Does nothing when no form exists, since deleting null is allowed. The next Form_Cnh() starts
// with fresh data sets.
void LiberaForm_Cnh() { delete g_formCnh.data(); }

// Takes effect when the form is next built. An existing form keeps its broker, so release it first
// to switch.
void DefineBrokerDaImpressaoDeConhecimento(remote::ConnectionBroker *operacional) { g_brokerDoConhecimento = operacional; }

namespace {
// The invoice entry's "Imp. Minuta", in the room below, loads and previews through these. They are
// filled beside the print-data holder, which every program and test printing a bill links.
const bool minutaDaEntradaRegistrada = [] {
    // Runs during static initialisation, before main. It just registers the functions; Form_Cnh()
    // is called inside the lambda, thus not until a minuta is asked for, when the application and
    // its connections can exist.
    invoices::RegistraImpressaoDaMinuta(
        {[](const QString &filialLancamento, const QString &controle) {
             return CarregaDadosDeImpressao(Form_Cnh(), filialLancamento, controle);
         },
         [] { return ImprimeMinutaCtrc(QStringLiteral("Visualizar")).imprimiu(); }});
    // The value has no meaning; a variable needs an initialiser, and that is what makes the
    // registration run.
    return true;
}();
} // namespace

} // namespace cv::billoflading::printouts
