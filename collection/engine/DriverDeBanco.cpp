#include "collection/engine/DriverDeBanco.h"

#include <array>
#include <mutex>
#include <shared_mutex>

namespace cv::collection {

namespace {

// A registered class: its shared object, or the factory of one object per call.
struct Classe {
    std::shared_ptr<const DriverDeBanco> unico;
    FabricaDeDriver fabrica;
};

// "TbolBanco" + a code, compared with the registered names without being put together.
struct NomeComposto {
    QStringView prefixo, codigo;
};

int compara(QStringView nome, const NomeComposto &k)
{
    const QStringView inicio = nome.left(k.prefixo.size());
    if (const int r = inicio.compare(k.prefixo))
        return r;
    return nome.mid(k.prefixo.size()).compare(k.codigo);
}

struct Ordem {
    using is_transparent = void;
    bool operator()(const QString &a, const QString &b) const { return a < b; }
    bool operator()(const QString &a, const NomeComposto &b) const { return compara(a, b) < 0; }
    bool operator()(const NomeComposto &a, const QString &b) const { return compara(b, a) > 0; }
};

// "TbolBanco" + three digits: the bank's number, or -1 for another name.
int numeroDoBanco(QStringView codigo)
{
    if (codigo.size() != 3)
        return -1;
    int n = 0;
    for (QChar c : codigo) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

int numeroDaClasse(const QString &nome)
{
    return nome.startsWith(QLatin1String("TbolBanco")) ? numeroDoBanco(QStringView(nome).mid(9)) : -1;
}

struct Registro {
    std::shared_mutex trava;
    std::map<QString, Classe, Ordem> classes;
    // The shared objects again by bank number: every boleto's bar code finds its driver here
    // without comparing a name. Empty for a class made per call (found in `classes`).
    std::array<std::shared_ptr<const DriverDeBanco>, 1000> porNumero;
};

Registro &registro()
{
    static Registro r;
    return r;
}

template <class Chave>
std::shared_ptr<const DriverDeBanco> driverDa(const Chave &chave)
{
    Registro &r = registro();
    FabricaDeDriver fabrica;
    {
        std::shared_lock trava(r.trava);
        const auto it = r.classes.find(chave);
        if (it == r.classes.end())
            return nullptr;
        if (it->second.unico)
            return it->second.unico;
        fabrica = it->second.fabrica;
    }
    return fabrica();
}

}  // namespace

DriverDeBanco::~DriverDeBanco() = default;

int DriverDeBanco::indiceDaMaquina(const QString &nome)
{
    static const char *const nomes[] = {GetNomeBanco::nome, CalcularDigitoNossoNumero::nome, GetCampoLivreCodigoBarra::nome,
                                        FormatarBoleto::nome, GerarRemessa::nome, LerRetorno::nome};
    for (int i = 0; i < 6; ++i)
        if (nome == QLatin1String(nomes[i]))
            return i;
    return -1;
}

void registraDriver(const QString &nomeDaClasse, std::shared_ptr<const DriverDeBanco> driver)
{
    std::unique_lock trava(registro().trava);
    if (const int n = numeroDaClasse(nomeDaClasse); n >= 0)
        registro().porNumero[size_t(n)] = driver;
    registro().classes[nomeDaClasse] = Classe{std::move(driver), {}};
}

void registraDriver(const QString &nomeDaClasse, FabricaDeDriver fabrica)
{
    std::unique_lock trava(registro().trava);
    if (const int n = numeroDaClasse(nomeDaClasse); n >= 0)
        registro().porNumero[size_t(n)] = nullptr;
    registro().classes[nomeDaClasse] = Classe{nullptr, std::move(fabrica)};
}

void removeDriver(const QString &nomeDaClasse)
{
    std::unique_lock trava(registro().trava);
    if (const int n = numeroDaClasse(nomeDaClasse); n >= 0)
        registro().porNumero[size_t(n)] = nullptr;
    registro().classes.erase(nomeDaClasse);
}

bool driverRegistrado(const QString &nomeDaClasse)
{
    std::shared_lock trava(registro().trava);
    return registro().classes.count(nomeDaClasse) != 0;
}

QStringList driversRegistrados()
{
    std::shared_lock trava(registro().trava);
    QStringList r;
    for (const auto &[nome, classe] : registro().classes)
        r.append(nome);
    return r;
}

std::shared_ptr<const DriverDeBanco> criaDriver(const QString &nomeDaClasse)
{
    return driverDa(nomeDaClasse);
}

std::shared_ptr<const DriverDeBanco> driverDoBanco(QStringView codigo)
{
    if (const int n = numeroDoBanco(codigo); n >= 0) {
        Registro &r = registro();
        std::shared_lock trava(r.trava);
        if (const auto &unico = r.porNumero[size_t(n)])
            return unico;
    }
    return driverDa(NomeComposto{u"TbolBanco", codigo});
}

}  // namespace cv::collection
