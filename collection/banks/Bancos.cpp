/*
 * Turns a bank's rule, a table of data and functions, into a driver registered under a name.
 * registraBancos calls one registration function per bank; registraRegra takes a filled
 * RegraDeBanco, moves it into a shared const object and registers a DriverDaTabela built over it.
 * The driver's constructor publishes the operations, as lambdas that read the shared rule when
 * called or as the rule's own functions. Digit, free-field and text rules run through comNomes, so
 * a bad field surfaces as an ErroDeCobranca naming the bank.
 */
#include "collection/banks/Bancos.h"

#include "collection/banks/CampoDeBanco.h"
#include "collection/banks/CamposDosBancos.h"
#include "collection/engine/DriverDeBanco.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"
#include "shell/Formatacao.h"

namespace cv::collection {

namespace {

QString mensagemDoBanco(const char *modelo, const RegraDeBanco &r)
{
    // One arg call with both values fills %1 and %2 in a single pass, so a percent sequence inside
    // the bank's name is not substituted again.
    return QString::fromUtf8(modelo).arg(QLatin1String(r.codigo), QString::fromUtf8(r.nome));
}

// A rule's conversion failure, told with the bank, the property and the value.
template <class F>
auto comNomes(const RegraDeBanco &r, F &&f)
{
    // Two exception types are translated and others pass through unchanged. CampoInvalido brings
    // the property and its value separately, while ErroDeConversao has just its what() text to
    // append. Returning f() directly also works when f returns void, as the textos call needs.
    try {
        return f();
    } catch (const CampoInvalido &c) {
        throw ErroDeCobranca(QString::fromUtf8("Banco %1 - %2: %3 \"%4\" não é um número válido")
                                 .arg(QLatin1String(r.codigo), QString::fromUtf8(r.nome), c.propriedade, c.valor));
    } catch (const shell::ErroDeConversao &e) {
        throw ErroDeCobranca(QString::fromUtf8("Banco %1 - %2: %3")
                                 .arg(QLatin1String(r.codigo), QString::fromUtf8(r.nome), QString::fromUtf8(e.what())));
    }
}

class DriverDaTabela : public DriverDeBanco {
public:
    explicit DriverDaTabela(std::shared_ptr<const RegraDeBanco> r)
    {
        // Taken before the move, which leaves r null. The lambdas capture this plain pointer, so
        // they are valid only while the driver, through m_regra, keeps the rule alive.
        const RegraDeBanco *regra = r.get();
        m_regra = std::move(r);
        publicar<GetNomeBanco>([regra] { return QString::fromUtf8(regra->nome); });
        publicar<CalcularDigitoNossoNumero>([regra](const TbolTitulo &t) {
            QString resultado = QStringLiteral("0");
            resultado = comNomes(*regra, [&] { return regra->digito(t); });
            return resultado;
        });
        publicar<GetCampoLivreCodigoBarra>(
            [regra](const TbolTitulo &t) { return comNomes(*regra, [&] { return regra->campoLivre(t); }); });
        // The species comes from the rule's own table after textos succeeds: if textos throws,
        // especie keeps the caller's value, though the other three outputs may already be written.
        publicar<FormatarBoleto>([regra](const TbolTitulo &t, QString &agencia, QString &nosso, QString &carteira,
                                         QString &especie) {
            comNomes(*regra, [&] { regra->textos(t, agencia, nosso, carteira); });
            especie = especieImpressa(regra->especies, t.EspecieDocumento);
        });
        // Without cnab both file operations get a body that throws a message with the bank's name.
        // With cnab set and no function in the rule, this constructor publishes nothing for them.
        if (!regra->cnab) {
            publicar<GerarRemessa>([regra](TbolCobranca &, QStringList &) -> bool {
                throw ErroDeCobranca(
                    mensagemDoBanco("Geração de arquivo remessa não está disponível para o banco %1 - %2", *regra));
            });
            // A rule may bring its own wording, which must be UTF-8 with %1 for the code and %2
            // for the name. The lambda keeps the pointer, not a copy of the text.
            const char *retorno = regra->mensagemDoRetorno
                                      ? regra->mensagemDoRetorno
                                      : "Processamento de arquivo retorno não está disponível para o banco %1 - %2";
            publicar<LerRetorno>([regra, retorno](TbolCobranca &, const LinhasDoRetorno &) -> bool {
                throw ErroDeCobranca(mensagemDoBanco(retorno, *regra));
            });
        }
        // Published as they are, outside comNomes: nothing here adds the bank's name to an error
        // these functions raise.
        if (regra->gerarRemessa)
            publicar<GerarRemessa>(regra->gerarRemessa);
        if (regra->lerRetorno)
            publicar<LerRetorno>(regra->lerRetorno);
        // Optional rules are published only when set, so a driver has these extra operations just
        // for the banks that define them.
        if (regra->segundoDigito) {
            const std::function<QString(const TbolTitulo &)> segundo = [regra](const TbolTitulo &t) {
                return comNomes(*regra, [&] { return regra->segundoDigito(t); });
            };
            publicarOutra(QStringLiteral("CalcularDigitoNossoNumero2"), segundo);
        }
        if (regra->digitoDuplo) {
            const std::function<QString(const TbolTitulo &)> duplo = [regra](const TbolTitulo &t) {
                return comNomes(*regra, [&] { return regra->digitoDuplo(t); });
            };
            publicarOutra(QStringLiteral("CalcularDigitoDuploNossoNumero"), duplo);
        }
        if (regra->verificaOcorrencia)
            publicarOutra(QStringLiteral("VerificaOcorrenciaOriginal"), regra->verificaOcorrencia);
        if (regra->verificaMotivo)
            publicarOutra(QStringLiteral("VerificaMotivoRejeicaoComando"), regra->verificaMotivo);
    }

private:
    // Keeps the rule alive for the raw pointers captured in the constructor.
    std::shared_ptr<const RegraDeBanco> m_regra;
};

}  // namespace

// The key is the prefix plus the rule's code: a codigo of "001" is registered as "TbolBanco001".
// The rule is const from here on, so it must be complete when passed in.
void bancos::registraRegra(RegraDeBanco regra)
{
    auto r = std::make_shared<const RegraDeBanco>(std::move(regra));
    // the rules hold no title: one driver serves every call of the process
    registraDriver(QStringLiteral("TbolBanco") + QLatin1String(r->codigo), std::make_shared<const DriverDaTabela>(std::move(r)));
}

// Declared here by hand, in this namespace, and defined with each bank. A new bank needs a
// declaration here and a call in registraBancos; a declaration alone registers nothing.
void registraBanco001();
void registraBanco008();
void registraBanco021();
void registraBanco033();
void registraBanco038();
void registraBanco041();
void registraBanco104();
void registraBanco151();
void registraBanco237();
void registraBanco244();
void registraBanco275();
void registraBanco291();
void registraBanco320();
void registraBanco341();
void registraBanco347();
void registraBanco353();
void registraBanco356();
void registraBanco389();
void registraBanco394();
void registraBanco399();
void registraBanco409();
void registraBanco422();
void registraBanco453();
void registraBanco479();
void registraBanco745();
void registraBanco748();

void registraBancos()
{
    registraBanco001();
    registraBanco008();
    registraBanco021();
    registraBanco033();
    registraBanco038();
    registraBanco041();
    registraBanco104();
    registraBanco151();
    registraBanco237();
    registraBanco244();
    registraBanco275();
    registraBanco291();
    registraBanco320();
    registraBanco341();
    registraBanco347();
    registraBanco353();
    registraBanco356();
    registraBanco389();
    registraBanco394();
    registraBanco399();
    registraBanco409();
    registraBanco422();
    registraBanco453();
    registraBanco479();
    registraBanco745();
    registraBanco748();
}

}  // namespace cv::collection
