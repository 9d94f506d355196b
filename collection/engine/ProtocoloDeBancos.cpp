/*
 * Turns a bank code into a call on that bank's driver: the driver is looked up, asked for one
 * operation by its type, and the operation runs with the caller's arguments. chama holds that path
 * for the operations whose absence is an error and takes the message pair from the wrapper.
 * chamaFormatarBoleto walks the same path by hand, because there absence is an ordinary answer.
 * Calls that take a title get the code through codigoDoBancoDoTitulo; the others use the code as
 * given.
 */
#include "collection/engine/ProtocoloDeBancos.h"

#include "collection/engine/DriverDeBanco.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"

#include <algorithm>

namespace cv::collection {

namespace {

// Filled by position in the constants below. Both members have the same type, so a swapped pair
// still compiles and tells the user the wrong reason.
struct Mensagens {
    const char *semClasse;     // UTF-8
    const char *semOperacao;
};

ErroDeCobranca erro(const char *mensagem, const QString &codigo)
{
    // Plain text replacement, not printf: code "999" in kNome's first text gives "O banco 999 não
    // está disponível".
    return ErroDeCobranca(QString::fromUtf8(mensagem).replace(QStringLiteral("%s"), codigo));
}

const Mensagens kNome{"O banco %s não está disponível", "O nome do banco %s não está disponível"};
const Mensagens kDigito{"Os boletos para o banco %s não estão disponíveis",
                        "O cálculo do dígito do nosso número para o banco %s não está disponível"};
const Mensagens kCodigoBarra{"Os boletos para o banco %s não estão disponíveis",
                             "A geração de código de barras para títulos do banco %s não está disponível"};
const Mensagens kRemessa{"Processamento de arquivos remessa / retorno para o banco %s não está disponível",
                         "A geração de arquivo remessa para o banco %s não está disponível"};
const Mensagens kRetorno{"Processamento de arquivos remessa / retorno para o banco %s não está disponível",
                         "O processamento de arquivo retorno do banco %s não está disponível"};

template <class Op, class... Args>
auto chama(const QString &codigo, const Mensagens &m, Args &&...args)
{
    // Held here so a driver made for this call goes on every path, the failing ones included.
    const std::shared_ptr<const DriverDeBanco> driver = driverDoBanco(codigo);
    if (!driver)
        throw erro(m.semClasse, codigo);
    const auto *operacao = driver->template operacao<Op>();
    // Two ways to be missing: a null pointer, or a pointer to an operation that is itself empty.
    // Calling without both tests would fail outside the engine's messages.
    if (!operacao || !*operacao)
        throw erro(m.semOperacao, codigo);
    return (*operacao)(std::forward<Args>(args)...);
}

}  // namespace

QString codigoDoBancoDoTitulo(const TbolTitulo &titulo)
{
    const QString &codigo = titulo.Cedente.ContaBancaria.Banco.Codigo();
    // three digits already are what Formatar gives them: the same text, shared, not made again
    if (codigo.size() == 3 && std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return codigo;
    // An empty code leaves here as "000", so a title without a bank still reaches the driver
    // lookup with three characters.
    return Formatar(codigo, 3, false, u'0');
}

QString chamaGetNomeBanco(const QString &codigo)
{
    return chama<GetNomeBanco>(codigo, kNome);
}

QString chamaCalcularDigitoNossoNumero(const TbolTitulo &titulo)
{
    return chama<CalcularDigitoNossoNumero>(codigoDoBancoDoTitulo(titulo), kDigito, titulo);
}

QString chamaGetCampoLivreCodigoBarra(const TbolTitulo &titulo)
{
    return chama<GetCampoLivreCodigoBarra>(codigoDoBancoDoTitulo(titulo), kCodigoBarra, titulo);
}

bool chamaFormatarBoleto(const TbolTitulo &titulo, QString &AgenciaCodigoCedente, QString &NossoNumero,
                         QString &Carteira, QString &EspecieDocumento)
{
    const std::shared_ptr<const DriverDeBanco> driver = driverDoBanco(codigoDoBancoDoTitulo(titulo));
    const auto *operacao = driver ? driver->operacao<FormatarBoleto>() : nullptr;
    if (!operacao || !*operacao)
        return false;
    (*operacao)(titulo, AgenciaCodigoCedente, NossoNumero, Carteira, EspecieDocumento);
    // Says only that the operation ran; anything it returns is ignored.
    return true;
}

bool chamaGerarRemessa(const QString &codigo, TbolCobranca &cobranca, QStringList &linhas)
{
    // The bool is the driver's own answer. A missing driver or operation raises instead of giving
    // false.
    return chama<GerarRemessa>(codigo, kRemessa, cobranca, linhas);
}

bool chamaLerRetorno(const QString &codigo, TbolCobranca &cobranca, const LinhasDoRetorno &linhas)
{
    return chama<LerRetorno>(codigo, kRetorno, cobranca, linhas);
}

}  // namespace cv::collection
