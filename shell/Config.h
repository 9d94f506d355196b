#pragma once
// The session record: who is logged in, where, through which server, and the branch's and
// company's settings that screens read instead of querying FILIAL and EMPRESA again.
// One instance per running program (Config()); only start-up, login, branch change, the menu
// load and Host.Ini handling write it. Texts are kept as loaded (untrimmed); fixed-width
// fields are cut to their width when stored through the setters of CarregaSessao.

#include <QDateTime>
#include <QString>

namespace cv::shell {

struct TConfig {
    QString CnpjEmpresa;            // 20
    QString CnpjFilial;             // 20
    QString Empresa;                // 2
    QString Filial;                 // 2
    QString Sigla;                  // 6
    QString RazaoSocial;            // 60
    QString TipoDeEndereco;         // 60
    QString Endereco;               // 60
    QString Numero;                 // 15
    QString Bairro;                 // 30
    QString Cidade;                 // 60
    QString Uf;                     // 2
    QString Cep;                    // 10
    QString AceitaCnpjErrado;       // 3
    QString AceitaIEErrada;         // 3
    QString RoteirizarPeloGeomapas; // 3
    QString RoteirizarPeloCorreio;  // 3
    qint32 QuantidadeDePacotes = 0;
    QString LiberaDoctoVeiculoVencido; // 3
    QString LiberaVeiculoInativo;   // 3
    QString LiberaCnhVencida;       // 3
    QString ModuloParametro;
    QString UserId;                 // 4
    QString Login;                  // 15
    QString Nome;                   // 50
    QString Senha;                  // 200
    QString Nivel;                  // 1
    QString Ativo;                  // 3
    QString CadastraUsuario;        // 3
    QString CnpjDaInstalacao;       // 20
    QString NomeDaInstalacao;       // 60
    QString NomeFantasia;           // 20
    QString Host;
    qint32 Porta = 0;
    QString ServidorAcesso;
    QString ServidorAcessoGuid;
    QString Interceptador;
    QString InterceptadorGuid;
    QString NumeroDaApolice;
    QString NomeDaSeguradora;
    QString TipoDeCobertura;
    qint32 QuantidadeDeRE = 0;
    QString Fone;                   // 20
    QString Site;                   // 40
    QString CnpjDaMatriz;           // 20
    bool ForcarCheckListSim = false;
    bool AceitaIEErradaSim = false;
    QString BaixaColetaAutomatico;  // 3
    QString VariosContratoPorViagem; // 3
    QString OptanteSimplesNacional; // 3
    QString UsaPlanoDeContas;       // 3
    QString Inscricao;              // 20
    QString EMail;                  // 60
    QString MensagemFatura1;        // 90
    QString MensagemFatura2;        // 90
    QString MensagemFatura3;        // 90
    QString RedespachoAutomatico;   // 3
    QString MinutaAutomatica;       // 3
    QString BloqueiaClienteDevedor; // 3
    double DiasDeTolerancia = 0;
    QString RegimePagtoAutonomo;    // 10
    QString CertificadoDigitalCaminho;
    QString SalvarEnvioResposta;
    QString OndePasta;
    QString Smtp;
    qint32 PortaSmtp = 0;
    QString UsuarioSmtp;
    QString SenhaSmtp;
    QString Assunto;
    QString ExigeConexaoSegura;
    QString SerieDoCertificado;
    QString SenhaCertificado;
    QString VisualizaMensagem;
    QString TipoDeImpressao;
    QString Ambiente;
    QString FormaDeEmissao;
    QString UsaChequeEmitidoSistema;
    QString CertificadoDigital;
    QString BaseIcmsIgualFreteTotal; // 3
    QString AlteraClienteImpXMLNFe; // 3
    QString Modulo;
    QString CodigoDoPerfil;         // 4
    QString EmailUsuario;           // 60
    QString TelefoneResidencial;    // 13
    QString TelefoneCelular;        // 13
    QString MenuFixo;               // 3
    QString PermitirClienteDevedor; // 3
    QString EfetuaColetaForaDoEstado; // 3
    QString VersaoManualCTe;        // 10
    QDateTime DataManualCTe;
    QString OptanteCte;             // 3
    QString SenhaDoBancoDeDados;    // after Conectar: the server's login ticket
    QString ChaveDoTicket;          // the ticket's key: proves it on the session's other sockets; never shown or stored
    QString BancoDeDados;
    QString RegimeDeApuracao;
    QString ICMSLiberado;
    QString Compacta;
    QString MostrarPagar;
    QString MostrarReceber;
    qint32 DiasVencidoCP = 0;
    qint32 DiasVencerCP = 0;
    qint32 DiasVencidoCR = 0;
    qint32 DiasVencerCR = 0;
    QString InfoFinanceiraCP;
    QString InfoFinanceiraCR;
    QString EnvioRemotoCte;
    QString EnvioRemotoMDFe;
    QString Inclui;
    QString Altera;
    QString Exclui;
    QString Cancela;
};

// The program's one session record.
TConfig &Config();

// Keeps at most `width` characters, as the record's fixed-capacity texts do.
inline QString cortado(const QString &s, int width) { return s.left(width); }

// The start date of a CT-e layout version ("vm103", "vm104", "vm200", compared trimmed);
// an unknown version leaves `current` as it is.
QDateTime dataManualCTe(const QString &versaoManualCTe, const QDateTime &current);

} // namespace cv::shell
