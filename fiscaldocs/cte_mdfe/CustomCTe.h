#pragma once
// The common base of the CT-e components: the settings every tax-authority operation needs,
// the signer and the utility object it owns, the send and return logs, the request templates
// and schema validation.
//
// - Folders and files resolve under the installation folder (ResolverCaminho); the folders
//   read back end with this platform's separator.
// - The PIN, the proxy password and the e-mail password live here and in the signer, in
//   memory only: no log, exception line or OnLogContent text ever holds them.
// - Creating a component lays the request templates and the server lists the system ships
//   into the installation when they are missing there; an installation's own files win.
// - Templates live in "Templates/<version>/"; a state folder "Templates/<version>/<UF>/" may
//   hold its own copy of a file (CaminhoDoTemplate), else the version's common file serves.
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/os/IniFile.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace cv::fiscal {

enum class TAmbienteKind { akProducao, akHomologacao };
enum class TCertificadoKind { ckMemory, ckLocalMachine, ckFile, ckActiveDiretory, ckSmartCard };

// (aNome, aID, aFileName)
using TOnLogEvent = std::function<void(const QString &, const QString &, const QString &)>;
// (aName, aId, aFileName, aContent)
using TOnLogContentEvent = std::function<void(const QString &, const QString &, const QString &, const QString &)>;

struct TfdEmailSettings
{
    QString Assunto;
    bool Autenticacao = false;
    QString CC, CCo, EmailDestinatario, EmailRemetente, Mensagem;
    int Porta = 0;
    QString Senha, ServidorSmtp, Usuario;
    int TimeOut = 0;
};

// Assigning the whole text notifies; single lines added or removed do not.
class TfdCertStringCTe : public TfdStringList
{
public:
    std::function<void(const QString &)> AoAlterarTexto;
    void SetText(const QString &text);
};

// Copies the shipped templates and server lists into the installation folder where they are
// missing; never replaces a file that is there.
void InstalarArquivosDoCTe();

class TfdCustomCTe
{
public:
    TfdCustomCTe();
    virtual ~TfdCustomCTe();
    TfdCustomCTe(const TfdCustomCTe &) = delete;
    TfdCustomCTe &operator=(const TfdCustomCTe &) = delete;

    // ---- settings -----------------------------------------------------------------
    QString Local() const { return m_local; }
    void SetLocal(const QString &local);
    const QStringList &LocalList() const { return m_localList; }
    void SetLocalList(const QStringList &lista) { m_localList = lista; }
    QString MappingFileName() const { return m_mappingFileName; }
    void SetMappingFileName(const QString &nome);
    QString MappingFileNameCCe() const { return m_mappingFileNameCCe; }
    void SetMappingFileNameCCe(const QString &nome);
    QString Versao() const { return QStringLiteral("4.7.10.27060"); }
    void SetVersao(const QString &) {}
    int FormatoExportacao() const { return m_formatoExportacao; }
    void SetFormatoExportacao(int formato) { m_formatoExportacao = formato; }
    QString DiretorioTemplates();
    void SetDiretorioTemplates(const QString &pasta);
    QString DiretorioEsquemas();
    void SetDiretorioEsquemas(const QString &pasta) { m_diretorioEsquemas = pasta; }
    QString ArquivoServidoresHom();
    void SetArquivoServidoresHom(const QString &arquivo) { m_arquivoServidoresHom = arquivo; }
    QString ArquivoServidoresProd();
    void SetArquivoServidoresProd(const QString &arquivo) { m_arquivoServidoresProd = arquivo; }
    TAmbienteKind Ambiente() const { return m_ambiente; }
    void SetAmbiente(TAmbienteKind ambiente) { m_ambiente = ambiente; }
    QString CNPJ() const { return m_cnpj; }
    void SetCNPJ(const QString &cnpj) { m_cnpj = cnpj; }
    bool ValidarEsquemaAntesEnvio() const { return m_validarEsquema; }
    void SetValidarEsquemaAntesEnvio(bool validar) { m_validarEsquema = validar; }
    QString DiretorioLog();
    void SetDiretorioLog(const QString &pasta) { m_diretorioLog = pasta; }
    // The server list of the current environment; EfdCTeFileNotFoundException when missing.
    os::IniFile &ServersIni();
    // The list `arquivo` names (its folder resolved), kept open in `aberta` while the name
    // is unchanged; null when the file does not exist. `nomeCompleto` gets the path.
    static os::IniFile *ListaDeServidores(std::unique_ptr<os::IniFile> &aberta, const QString &arquivo,
                                          QString &nomeCompleto);
    bool IgnoreInvalidCertificates() const { return m_ignoreInvalidCertificates; }
    void SetIgnoreInvalidCertificates(bool ignorar) { m_ignoreInvalidCertificates = ignorar; }
    bool ConexaoSegura() const { return m_conexaoSegura; }
    void SetConexaoSegura(bool segura) { m_conexaoSegura = segura; }
    os::IniFile &ConfigINI();
    void SetConfigINI(std::unique_ptr<os::IniFile> ini) { m_configIni = std::move(ini); }
    QString SectionINI() const { return m_sectionIni; }
    void SetSectionINI(const QString &secao) { m_sectionIni = secao; }
    QString Proxy() const { return m_proxy; }
    void SetProxy(const QString &proxy) { m_proxy = proxy; }
    QString Usuario() const { return m_usuario; }
    void SetUsuario(const QString &usuario) { m_usuario = usuario; }
    QString Senha() const { return m_senha; }
    void SetSenha(const QString &senha) { m_senha = senha; }
    int TimeOut() const { return m_timeOut; }
    void SetTimeOut(int segundos) { m_timeOut = segundos; }
    TCertificadoKind TipoCertificado() const { return m_tipoCertificado; }
    void SetTipoCertificado(TCertificadoKind tipo) { m_tipoCertificado = tipo; }
    QStringList &ErrosValidador() { return m_errosValidador; }
    TfdCertStringCTe &NomeCertificado() { return m_nomeCertificado; }
    QString PinCode() const { return m_pinCode; }
    void SetPinCode(const QString &pin) { m_pinCode = pin; }
    TfdEmailSettings &EmailSettings();
    void SetEmailSettings(std::unique_ptr<TfdEmailSettings> settings) { m_emailSettings = std::move(settings); }
    QString DiretorioLogErro() const { return m_diretorioLogErro; }
    void SetDiretorioLogErro(const QString &pasta);
    QString DiretorioTemporario() const { return m_diretorioTemporario; }
    void SetDiretorioTemporario(const QString &pasta);
    bool GravarLogs() const { return m_gravarLogs; }
    void SetGravarLogs(bool gravar);

    TOnLogEvent OnLog;
    TOnLogContentEvent OnLogContent;
    // The clock of the log names; empty: the workstation's, each name unique in the process.
    std::function<QDateTime()> Relogio;

    // ---- operations ----------------------------------------------------------------
    QString TipoAmbiente();
    QString NomeArquivoLog(const QString &sufixo, const QString &id);
    QString CodigoUFLocal() const;
    QString CarregarTemplate(const QString &arquivo);
    // The state's own copy of a template when there is one, else the version's common file.
    QString CaminhoDoTemplate(const QString &versao, const QString &uf, const QString &nome);
    // The same search under a version folder given whole (the NF-e's templates folder).
    static QString CaminhoDoTemplateNaPasta(const QString &pastaDaVersao, const QString &uf, const QString &nome);
    void DispararOnLog(const QString &nome, const QString &id, const QString &arquivo);
    void ValidarXmlPorPasta(const QString &xml);
    void ValidarXml(const QString &xml, const QString &namespaceUri, const QString &esquema);
    // Returns the full name written (empty when GravarLogs is false).
    QString SalvarLog(const QString &xml, const QString &sufixo, const QString &id, const QString &nomeArquivo);
    void CarregarCertificado();
    void ListarCertificados(QStringList *lista);
    bool DefinirCertificado(const QString &nome);
    QDateTime ValidadeCertificado();

    // The signer with every setting of this component pushed into it.
    Assinador &Signer();
    Utilitarios &UtilityServer() { return m_utilitarios; }
    TVersaoManualCTe VersaoManualDoLayout() const { return m_versaoManual; }
    QString NomeCertificadoGravado() const { return m_certificadoGravado; }
    QString ArquivoElementosPermitidos() const { return m_elementosPermitidos; }

protected:
    // The descendants add the 27 state pairs.
    virtual void PreencherLocalList() = 0;
    TVersaoManualCTe m_versaoManual = TVersaoManualCTe::vm103;

private:
    void aoAlterarNomeCertificado(const QString &texto);

    QString m_local = QStringLiteral("SP");
    QStringList m_localList;
    QString m_mappingFileName, m_mappingFileNameCCe;
    int m_formatoExportacao = 0;
    QString m_diretorioTemplates, m_diretorioEsquemas;
    QString m_arquivoServidoresHom, m_arquivoServidoresProd = QStringLiteral("nfeServidoresProd.ini");
    TAmbienteKind m_ambiente = TAmbienteKind::akHomologacao;
    QString m_cnpj;
    bool m_validarEsquema = false;
    QString m_diretorioLog = QStringLiteral("Log\\");
    std::unique_ptr<os::IniFile> m_serversIni;
    bool m_ignoreInvalidCertificates = false, m_conexaoSegura = false;
    std::unique_ptr<os::IniFile> m_configIni;
    QString m_sectionIni, m_proxy, m_usuario, m_senha;
    int m_timeOut = 0;
    TCertificadoKind m_tipoCertificado = TCertificadoKind::ckFile;
    QStringList m_errosValidador;
    TfdCertStringCTe m_nomeCertificado;
    QString m_pinCode;
    std::unique_ptr<TfdEmailSettings> m_emailSettings;
    QString m_diretorioLogErro, m_diretorioTemporario;
    bool m_gravarLogs = true;
    QString m_certificadoGravado, m_elementosPermitidos;
    std::unique_ptr<Assinador> m_assinador;
    Utilitarios m_utilitarios;
    // The templates read, by file, kept while the file stays as it was.
    struct ModeloLido
    {
        CarimboDeArquivo carimbo;
        QString texto;
    };
    QHash<QString, ModeloLido> m_modelosLidos;
    QHash<QString, QString> m_caminhosResolvidos;
};

// The 27 "UF=code" pairs in the order the components list them.
const QStringList &ParesDeEstados();

}  // namespace cv::fiscal
