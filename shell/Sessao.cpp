#include "shell/Sessao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Cifras.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"

#include <QCoreApplication>

namespace cv::shell {

namespace {

bool g_terminoSolicitado = false;

const char *const kConsultaFilial =
    "Select Emp.Cnpj,Emp.RazaoSocial, Emp.AceitaCnpjErrado, Fil.Empresa, Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cep,Fil.Filial, "
    "Fil.Sigla, Fil.Cidade, Fil.Uf, Fil.QuantidadeDePacotes, Fil.LiberaDoctoVeiculoVencido, Fil.LiberaVeiculoInativo, "
    "Fil.LiberaCnhVencida, Fil.RoteirizarPeloGeomapas, Fil.TipoDeEndereco,Fil.Cnpj, Emp.NomeFantasia, Fil.QuantidadeDeRE, "
    "Fil.RoteirizarPeloCorreio, Fil.Fone, Fil.Site,Fil.ForcarCheckList, Emp.AceitaIEErrada, BaixaColetaAutomatico, "
    "VariosContratoPorViagem,Fil.OptanteSimplesNacional,Fil.UsaPlanoDeContas, Fil.Inscricao, Fil.EMail, Fil.MensagemFatura1,"
    "Fil.MensagemFatura2,Fil.MensagemFatura3, Fil.RedespachoAutomatico, Fil.MinutaAutomatica, Emp.BloqueiaClienteDevedor, "
    "Emp.DiasDeTolerancia, Fil.RegimePagtoAutonomo, Fil.CertificadoDigitalCaminho,Fil.SalvarEnvioResposta,Fil.OndePasta,"
    "Fil.Smtp,Fil.Porta,Fil.Usuario,Fil.Senha,Fil.Assunto,Fil.ExigeConexaoSegura,Fil.SerieDoCertificado, Fil.SenhaCertificado,"
    "Fil.VisualizaMensagem,Fil.TipoDeImpressao,Fil.Ambiente,Fil.FormaDeEmissao, Fil.UsaChequeEmitidoSistema, "
    "Fil.CertificadoDigital, Fil.BaseIcmsIgualFreteTotal, Fil.AlteraClienteImpXMLNFe, Emp.PermitirClienteDevedor, "
    "Fil.EfetuaColetaForaDoEstado, Fil.VersaoManualCTe, Fil.OptanteCte ,Emp.AceitaIEErrada, Fil.NumeroDaApolice, "
    "Fil.NomeDaSeguradora,Fil.TipoDeCobertura,Fil.RegimeDeApuracao,Fil.ICMSLiberado, EnvioRemotoCte, EnvioRemotoMDFe "
    "from EMPRESA Emp,FILIAL Fil where Emp.Empresa=Fil.Empresa and Fil.Filial=:P0";

// The stored credential stays on the server (a salted hash): the column is not read here.
const char *const kConsultaUsuario =
    "Select UserId,Nome,Nivel,Ativo,CadastraUsuario,Email,TelefoneResidencial,TelefoneCelular,MenuFixo,MostrarPagar,"
    "MostrarReceber,DiasVencidoCP, DiasVencerCP,DiasVencidoCR,DiasVencerCR,InfoFinanceiraCP,InfoFinanceiraCR, "
    "Inclui,Altera,Exclui,Cancela from USUARIO where Login=:P0";

enum class Tipo { Texto, Inteiro, Real, Nenhum };
struct Destino {
    Tipo tipo;
    QString TConfig::*texto = nullptr;
    int largura = 0;          // 0: whole text
    qint32 TConfig::*inteiro = nullptr;
    double TConfig::*real = nullptr;
};
Destino T(QString TConfig::*m, int largura = 0) { return {Tipo::Texto, m, largura}; }
Destino I(qint32 TConfig::*m) { return {Tipo::Inteiro, nullptr, 0, m}; }
Destino R(double TConfig::*m) { return {Tipo::Real, nullptr, 0, nullptr, m}; }
const Destino N{Tipo::Nenhum};

// The branch query's columns, by position.
const Destino kColunasFilial[] = {
    T(&TConfig::CnpjEmpresa, 20), T(&TConfig::RazaoSocial, 60), T(&TConfig::AceitaCnpjErrado, 3), T(&TConfig::Empresa, 2),
    T(&TConfig::Endereco, 60), T(&TConfig::Numero, 15), T(&TConfig::Bairro, 30), T(&TConfig::Cep, 10), T(&TConfig::Filial, 2),
    T(&TConfig::Sigla, 6), T(&TConfig::Cidade, 60), T(&TConfig::Uf, 2), I(&TConfig::QuantidadeDePacotes),
    T(&TConfig::LiberaDoctoVeiculoVencido, 3), T(&TConfig::LiberaVeiculoInativo, 3), T(&TConfig::LiberaCnhVencida, 3),
    T(&TConfig::RoteirizarPeloGeomapas, 3), T(&TConfig::TipoDeEndereco, 60), T(&TConfig::CnpjFilial, 20),
    T(&TConfig::NomeFantasia, 20), I(&TConfig::QuantidadeDeRE), T(&TConfig::RoteirizarPeloCorreio, 3), T(&TConfig::Fone, 20),
    T(&TConfig::Site, 40),
    N,   // ForcarCheckList: read by name into the Boolean
    N,   // the first Emp.AceitaIEErrada: the text field takes the second one
    T(&TConfig::BaixaColetaAutomatico, 3), T(&TConfig::VariosContratoPorViagem, 3), T(&TConfig::OptanteSimplesNacional, 3),
    T(&TConfig::UsaPlanoDeContas, 3), T(&TConfig::Inscricao, 20), T(&TConfig::EMail, 60), T(&TConfig::MensagemFatura1, 90),
    T(&TConfig::MensagemFatura2, 90), T(&TConfig::MensagemFatura3, 90), T(&TConfig::RedespachoAutomatico, 3),
    T(&TConfig::MinutaAutomatica, 3), T(&TConfig::BloqueiaClienteDevedor, 3), R(&TConfig::DiasDeTolerancia),
    T(&TConfig::RegimePagtoAutonomo, 10), T(&TConfig::CertificadoDigitalCaminho), T(&TConfig::SalvarEnvioResposta),
    T(&TConfig::OndePasta), T(&TConfig::Smtp), I(&TConfig::PortaSmtp), T(&TConfig::UsuarioSmtp), T(&TConfig::SenhaSmtp),
    T(&TConfig::Assunto), T(&TConfig::ExigeConexaoSegura), T(&TConfig::SerieDoCertificado), T(&TConfig::SenhaCertificado),
    T(&TConfig::VisualizaMensagem), T(&TConfig::TipoDeImpressao), T(&TConfig::Ambiente), T(&TConfig::FormaDeEmissao),
    T(&TConfig::UsaChequeEmitidoSistema), T(&TConfig::CertificadoDigital), T(&TConfig::BaseIcmsIgualFreteTotal, 3),
    T(&TConfig::AlteraClienteImpXMLNFe, 3), T(&TConfig::PermitirClienteDevedor, 3), T(&TConfig::EfetuaColetaForaDoEstado, 3),
    T(&TConfig::VersaoManualCTe, 10), T(&TConfig::OptanteCte, 3), T(&TConfig::AceitaIEErrada, 3), T(&TConfig::NumeroDaApolice),
    T(&TConfig::NomeDaSeguradora), T(&TConfig::TipoDeCobertura), T(&TConfig::RegimeDeApuracao), T(&TConfig::ICMSLiberado),
    T(&TConfig::EnvioRemotoCte), T(&TConfig::EnvioRemotoMDFe),
};

const Destino kColunasUsuario[] = {
    T(&TConfig::UserId, 4), T(&TConfig::Nome, 50), T(&TConfig::Nivel, 1), T(&TConfig::Ativo, 3), T(&TConfig::CadastraUsuario, 3),
    T(&TConfig::EmailUsuario, 60), T(&TConfig::TelefoneResidencial, 13), T(&TConfig::TelefoneCelular, 13),
    T(&TConfig::MenuFixo, 3), T(&TConfig::MostrarPagar), T(&TConfig::MostrarReceber), I(&TConfig::DiasVencidoCP),
    I(&TConfig::DiasVencerCP), I(&TConfig::DiasVencidoCR), I(&TConfig::DiasVencerCR), T(&TConfig::InfoFinanceiraCP),
    T(&TConfig::InfoFinanceiraCR), T(&TConfig::Inclui), T(&TConfig::Altera), T(&TConfig::Exclui), T(&TConfig::Cancela),
};

// Copies the current row by position; an empty dataset gives the empty values.
template <size_t N>
void copiaPorPosicao(const data::ClientDataSet &ds, const Destino (&destinos)[N], TConfig &c)
{
    const bool vazio = ds.isEmpty();
    for (int i = 0; i < int(N) && i < ds.fieldCount(); ++i) {
        const Destino &d = destinos[i];
        const data::Field *f = ds.field(i);
        switch (d.tipo) {
        case Tipo::Texto: {
            const QString v = vazio ? QString() : f->asString();
            c.*(d.texto) = d.largura ? cortado(v, d.largura) : v;
            break;
        }
        case Tipo::Inteiro: c.*(d.inteiro) = vazio ? 0 : f->asInteger(); break;
        case Tipo::Real: c.*(d.real) = vazio ? 0.0 : f->asFloat(); break;
        case Tipo::Nenhum: break;
        }
    }
}

void abreSessao(data::ClientDataSet &ds, const char *sql, const QVariant &p0)
{
    ds.close();
    ds.setCommandText(QString::fromLatin1(sql));
    ds.setParam(QStringLiteral("P0"), p0);
    ds.open();
}

} // namespace

bool CarregaSessao(const QString &Login, const QString &Filial, data::ProviderConnection &acesso, TConfig &c)
{
    // a new session reads the installation's data again: the last one may be another database's
    esqueceDadosDaInstalacao();
    try {
        data::ClientDataSet ds;
        ds.setRemoteServer(&acesso);
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));

        abreSessao(ds, "Select Cnpj, RazaoSocial from Empresa where Empresa=:P0", QStringLiteral("01"));
        c.CnpjDaMatriz = ds.isEmpty() ? QString() : cortado(ds.field(0)->asString(), 20);
        // The installation is the firm of the head company.
        c.CnpjDaInstalacao = c.CnpjDaMatriz;
        c.NomeDaInstalacao = ds.isEmpty() ? QString() : cortado(ds.field(1)->asString(), 60);

        abreSessao(ds, kConsultaFilial, Filial);
        copiaPorPosicao(ds, kColunasFilial, c);
        c.AceitaIEErradaSim = !ds.isEmpty() && ds.fieldByName(QStringLiteral("AceitaIEErrada"))->asString() == QLatin1String("SIM");
        c.ForcarCheckListSim = !ds.isEmpty() && ds.fieldByName(QStringLiteral("ForcarCheckList"))->asString() == QLatin1String("SIM");
        c.DataManualCTe = dataManualCTe(c.VersaoManualCTe, c.DataManualCTe);

        abreSessao(ds, kConsultaUsuario, Login);
        copiaPorPosicao(ds, kColunasUsuario, c);
        c.Login = cortado(Login, 15);
        // The record keeps the login exchange's credential, as the launcher reads it back.
        if (!c.Senha.isEmpty())
            c.Senha = cortado(CredencialEmbaralhada(Login, c.Senha), 200);

        c.Interceptador = QStringLiteral("intrcpt.DataCompressor");
        c.InterceptadorGuid = QStringLiteral("{B249776C-E429-11D1-AAA4-00C04FA35CFA}");
        return true;
    } catch (const std::exception &e) {
        QString msg = QString::fromStdString(e.what());
        if (const auto *r = dynamic_cast<const data::RemoteError *>(&e))
            msg = r->message();
        else if (const auto *d = dynamic_cast<const data::DataSetError *>(&e))
            msg = d->message();
        ui::showMessage(QStringLiteral("Houve um problema no acesso aos dados\rO Sistema será encerrado...Msg do sistema:") + msg);
        SolicitaTermino();
        return false;
    }
}

bool CarregaSessao(const QString &Login, const QString &Filial)
{
    return CarregaSessao(Login, Filial, *dmConexao().ConnectionBroker_Acesso, Config());
}

void SolicitaTermino()
{
    g_terminoSolicitado = true;
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool TerminoSolicitado() { return g_terminoSolicitado; }
void LimpaTerminoSolicitado() { g_terminoSolicitado = false; }

} // namespace cv::shell
