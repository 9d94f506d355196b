#include "collection/engine/DriverDeBanco.h"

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

struct Registro {
    std::shared_mutex trava;
    std::map<QString, Classe, Ordem> classes;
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
    registro().classes[nomeDaClasse] = Classe{std::move(driver), {}};
}

void registraDriver(const QString &nomeDaClasse, FabricaDeDriver fabrica)
{
    std::unique_lock trava(registro().trava);
    registro().classes[nomeDaClasse] = Classe{nullptr, std::move(fabrica)};
}

void removeDriver(const QString &nomeDaClasse)
{
    std::unique_lock trava(registro().trava);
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
    return driverDa(NomeComposto{u"TbolBanco", codigo});
}

}  // namespace cv::collection
